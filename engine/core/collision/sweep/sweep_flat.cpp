#include <array>
#include <cstddef>

#include "engine/core/collision/sweep/collision_hit.h"
#include "engine/core/collision/sweep/face.h"

// Sweeps against flat faces: triangles and the sides of a box.

namespace lumora::engine {
namespace {

/// The `Box::Corner` numbers of each side, wound so that it faces outwards.
constexpr int kBoxSides[6][4] = {{2, 3, 1, 0}, {3, 7, 5, 1}, {7, 6, 4, 5},
                                 {6, 2, 0, 4}, {6, 7, 3, 2}, {0, 1, 5, 4}};

enum class Outcome {
    kMissed,
    kHit,
    kPlaneOutOfReach,  ///< The sphere stays in front of the face's plane until the best contact.
};

template <std::size_t kCorners>
Outcome SweepFace(CollisionHit& hit, const Line& line, float radius, const Face<kCorners>& face) {
    const float approach = face.normal.Dot(line.direction);
    if (!(approach < 0)) return Outcome::kMissed;
    const float time = (radius - face.normal.Dot(line.origin - face.corners[0])) / approach;
    if (time > hit.time) return Outcome::kPlaneOutOfReach;

    bool changed = false;
    const Vector center = line.At(time);
    if (face.Covers(center, RoundingError(line.origin) + RoundingError(center))) {
        changed = hit.Update(line, time, face.normal);
    } else if (radius > 0) {
        for (std::size_t edge = 0; edge < kCorners; ++edge) {
            changed |= hit.SweepEdge(face.corners[edge], face.EdgeEnd(edge), face.normal,
                                     face.Inward(edge), line, radius);
        }
    }
    return changed ? Outcome::kHit : Outcome::kMissed;
}

}  // namespace

bool CollisionHit::SweepTriangle(const Line& line, float radius, const TriangleCorners& corners) {
    return SweepFace(*this, line, radius, Face(corners)) == Outcome::kHit;
}

bool CollisionHit::SweepBox(const Line& line, float radius, const Box& box) {
    bool changed = false;
    for (const auto& [a, b, c, d] : kBoxSides) {
        const Face side(std::array{box.Corner(a), box.Corner(b), box.Corner(c), box.Corner(d)});
        const Outcome outcome = SweepFace(*this, line, radius, side);
        if (outcome == Outcome::kPlaneOutOfReach) break;  // The whole box lies behind that plane.
        changed |= outcome == Outcome::kHit;
    }
    return changed;
}

}  // namespace lumora::engine
