#include <cmath>
#include <optional>

#include "engine/core/collision/sweep/collision_hit.h"

// Sweeps against what is round to a moving sphere: spheres, corners and edges.

namespace lumora::engine {
namespace {

/// When a line first comes within `distance` of (0, 0, 0). Working from the point of closest
/// approach keeps the digits that the school formula loses on a line that starts far away.
std::optional<float> TimeOfApproach(const Line& line, float distance) {
    const float speed_squared = line.direction.SquaredLength();
    if (speed_squared == 0) return std::nullopt;
    const float closest = -line.origin.Dot(line.direction) / speed_squared;
    const float half_chord_squared = distance * distance - line.At(closest).SquaredLength();
    if (!(half_chord_squared >= 0)) return std::nullopt;
    return closest - std::sqrt(half_chord_squared / speed_squared);
}

}  // namespace

bool CollisionHit::SweepSphere(const Line& line, float radius, const Vector& center,
                               float other_radius) {
    const Line relative{line.origin - center, line.direction};
    const std::optional<float> contact = TimeOfApproach(relative, radius + other_radius);
    return contact && Update(line, *contact, relative.At(*contact).Normalized());
}

bool CollisionHit::SweepEdge(const Vector& from, const Vector& to, const Vector& face_normal,
                             const Vector& inward, const Line& line, float radius) {
    // Seen along the edge, the cylinder about it is a circle.
    const auto across = [&](const Vector& v) {
        return inward * v.Dot(inward) + face_normal * v.Dot(face_normal);
    };
    const Line flattened{across(line.origin - from), across(line.direction)};
    const std::optional<float> contact = TimeOfApproach(flattened, radius);
    if (!contact || *contact > time) return false;

    const Vector edge = to - from;
    const float along = (line.At(*contact) - from).Dot(edge);
    if (along > edge.SquaredLength()) return false;
    if (along < 0) return SweepSphere(line, radius, from, 0);
    return Update(line, *contact, flattened.At(*contact).Normalized());
}

}  // namespace lumora::engine
