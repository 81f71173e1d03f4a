#pragma once

#include <array>

#include "engine/core/collision/sweep/box.h"
#include "engine/core/collision/sweep/collision_hit.h"
#include "engine/core/collision/sweep/line.h"
#include "engine/core/collision/sweep/transform.h"
#include "engine/core/math/vector.h"

namespace lumora::engine {

class MeshCollider;

/// One move of an upright ellipsoid, from its first contact to where it comes to rest.
///
/// `Test` every target with one hit record, `Respond` to the earliest contact, repeat while the
/// ellipsoid slides on, then `Finish`. What is found is published in `last_sweep`.
///
/// The work is done in a space whose y is scaled so that the ellipsoid is a sphere.
class CollisionSweep {
public:
    /// A sweep with this many hits is stuck and goes back to its start.
    static constexpr int kMaxHits = 10;

    /// Of `new_radii`, x also serves along z. When x or y is 0, x serves for all three.
    CollisionSweep(const Vector& new_end, const Vector& new_start, const Vector& new_radii);

    /// Starts another move. The heights are taken as they are, without scaling.
    void SetPositions(const Vector& new_end, const Vector& new_start);
    /// The size of the next target as a sphere and as a box. Neither follows the target's scale.
    void SetTarget(float sphere_radius, const Box& box) {
        target_radius = sphere_radius;
        target_box = box;
    }

    /// Whether the present segment touches the target no later than `hit` says. `tree` may be
    /// null; `method` is a `CollisionMethod`.
    bool Test(CollisionHit& hit, const Transform& placement, const MeshCollider* tree,
              int method) const;
    /// The same for any line and sphere in the world. Also publishes the impact point.
    bool PickTest(const Line& line, float line_radius, CollisionHit& hit,
                  const Transform& placement, const MeshCollider* tree, int method) const;

    /// Moves up to the contact and turns the rest of the move as the `Response` says. False when
    /// the move is over.
    bool Respond(CollisionHit& hit, int response);
    /// Publishes the final position. False when nothing was hit.
    bool Finish() const;

    /// The present segment in the world.
    Line WorldSegment() const { return {Unscaled(seg.origin), Unscaled(seg.direction)}; }
    /// The radius of a sphere around the ellipsoid, in the world.
    float WorldRadius() const;

private:
    struct Plane {
        Vector normal;
        float offset = 0;

        float DistanceTo(const Vector& point) const { return normal.Dot(point) + offset; }
    };

    Vector Unscaled(const Vector& v) const { return {v.x, v.y * y_inv_ratio, v.z}; }
    bool TestMethod(const Line& line, float line_radius, const Transform& placement,
                    const MeshCollider* tree, int method, CollisionHit& hit) const;
    Plane BackOff(CollisionHit& hit);
    bool SlideEndOnto(const Plane& plane);
    bool SlideEndIntoCrease(const Plane& first, const Plane& second);
    bool AimAtEnd(int response);

    Vector end;    ///< Where the ellipsoid wants to be.
    Vector start;  ///< Where the present segment begins.
    Vector radii;
    Vector orig_start;  ///< In the world.
    Transform y_scale;  ///< From the world into the scaled space.
    float radius = 0;
    float y_inv_ratio = 1;
    float y_ratio = 1;
    int plane_count = 0;
    std::array<Plane, 2> planes;  ///< Those it is sliding along.
    Line seg;
    Vector dir;           ///< The whole move, as first meant.
    float travel = 0;     ///< What is left of its length,
    float travel_xz = 0;  ///< and of its horizontal length.
    int hit_count = 0;
    float target_radius = 1;
    Box target_box{{1, 1, 1}, {1, 1, 1}};
};

}  // namespace lumora::engine
