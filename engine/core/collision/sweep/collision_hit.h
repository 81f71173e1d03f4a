#pragma once

#include "engine/core/collision/sweep/box.h"
#include "engine/core/collision/sweep/face.h"
#include "engine/core/collision/sweep/line.h"
#include "engine/core/math/vector.h"

namespace lumora::engine {

/// The earliest contact found so far for a sphere whose centre moves along a line.
///
/// Every test gives true when it has changed the record. Of two contacts at the same time, the
/// one tested later wins. A radius of 0 makes the sphere a ray.
struct CollisionHit {
    /// How deep in a surface a sphere may start and still be stopped by it, and how far from it a
    /// sphere is put back.
    static constexpr float kSkin = 0.001f;

    /// Takes a contact that is no later than the best, is approached from the front, and has not
    /// been passed by more than `kSkin` at the line's start.
    bool Update(const Line& line, float contact_time, const Vector& contact_normal) {
        const float approach = contact_normal.Dot(line.direction);
        if (!(contact_time <= time && approach < 0 && contact_time * approach <= kSkin)) {
            return false;
        }
        *this = {contact_time, contact_normal.x, contact_normal.y, contact_normal.z};
        return true;
    }

    bool SweepSphere(const Line& line, float radius, const Vector& center, float other_radius);
    /// Only the front is solid, edges and corners included.
    bool SweepTriangle(const Line& line, float radius, const TriangleCorners& corners);
    bool SweepBox(const Line& line, float radius, const Box& box);
    /// Tests an edge of a face and the corner `from`; the corner `to` is left to the next edge.
    /// `inward` is the unit vector that points from the edge into the face.
    bool SweepEdge(const Vector& from, const Vector& to, const Vector& face_normal,
                   const Vector& inward, const Line& line, float radius);

    /// Points from the target towards the sphere.
    Vector Normal() const { return {nx, ny, nz}; }

    float time = 1;
    float nx = 0, ny = 0, nz = 0;
    int surface = 0;   ///< Counted from 1; 0 unless a triangle of a collision tree was hit.
    int triangle = 0;  ///< Counted from 0 within that surface.
};

}  // namespace lumora::engine
