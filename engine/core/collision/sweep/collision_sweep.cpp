#include "engine/core/collision/sweep/collision_sweep.h"

#include <algorithm>
#include <cmath>

#include "engine/core/collision/collision_pair.h"
#include "engine/core/collision/sweep/sweep_results.h"
#include "engine/core/collision/tree/mesh_collider.h"

namespace lumora::engine {
namespace {

/// The box moves and turns with `placement`, but keeps its size.
bool SweepPlacedBox(const Line& line, float radius, const Box& box, const Transform& placement,
                    CollisionHit& hit) {
    const Matrix3& axes = placement.axes;
    if (!axes.Inverse()) return false;
    const Matrix3 turn{axes.i.Normalized(), axes.j.Normalized(), axes.k.Normalized()};
    const Matrix3 unturn = turn.Transposed();
    const Line local{unturn * (line.origin - placement.translation), unturn * line.direction};
    if (!hit.SweepBox(local, radius, box)) return false;
    const Vector normal = turn * hit.Normal();
    hit = {hit.time, normal.x, normal.y, normal.z};
    return true;
}

void Publish(const CollisionHit& hit) {
    last_sweep.normal = hit.Normal();
    last_sweep.time = hit.time;
    last_sweep.surface = hit.surface;
    last_sweep.triangle = hit.triangle;
}

}  // namespace

CollisionSweep::CollisionSweep(const Vector& new_end, const Vector& new_start,
                               const Vector& new_radii)
    : radii(new_radii), radius(new_radii.x) {
    if (radii.x != radii.y && radii.x != 0 && radii.y != 0) {
        y_ratio = radii.x / radii.y;
        y_inv_ratio = radii.y / radii.x;
        y_scale.axes.j.y = y_ratio;
    }
    SetPositions(y_scale * new_end, y_scale * new_start);
    orig_start = new_start;
}

void CollisionSweep::SetPositions(const Vector& new_end, const Vector& new_start) {
    end = new_end;
    start = orig_start = new_start;
    seg = Line::Between(start, end);
    dir = seg.direction;
    travel = dir.Length();
    travel_xz = VectorLength(dir.x, 0, dir.z);
}

float CollisionSweep::WorldRadius() const { return std::max(std::abs(radii.x), std::abs(radii.y)); }

bool CollisionSweep::Test(CollisionHit& hit, const Transform& placement, const MeshCollider* tree,
                          int method) const {
    const Transform scaled = y_ratio == 1 ? placement : y_scale * placement;
    if (!TestMethod(seg, radius, scaled, tree, method, hit)) return false;
    Publish(hit);
    return true;
}

bool CollisionSweep::PickTest(const Line& line, float line_radius, CollisionHit& hit,
                              const Transform& placement, const MeshCollider* tree,
                              int method) const {
    if (!TestMethod(line, line_radius, placement, tree, method, hit)) return false;
    Publish(hit);
    last_sweep.impact = line.At(hit.time) - hit.Normal() * line_radius;
    return true;
}

bool CollisionSweep::TestMethod(const Line& line, float line_radius, const Transform& placement,
                                const MeshCollider* tree, int method, CollisionHit& hit) const {
    switch (static_cast<CollisionMethod>(method)) {
        case CollisionMethod::kSphere:
            return hit.SweepSphere(line, line_radius, placement.translation, target_radius);
        case CollisionMethod::kPolygons:
            return tree && tree->Collide(line, line_radius, placement, hit);
        case CollisionMethod::kBox:
            return SweepPlacedBox(line, line_radius, target_box, placement, hit);
    }
    return false;
}

}  // namespace lumora::engine
