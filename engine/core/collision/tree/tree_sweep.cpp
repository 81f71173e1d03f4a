#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/collision/tree/mesh_collider.h"

namespace lumora::engine {

/// A swept sphere as a tree sees it. Boxes are tested in the tree's own space, so that the tree
/// need not move with its mesh; triangles in the world, where the sphere is round.
class MeshCollider::Probe {
public:
    Probe(const Line& line, float radius, const Transform& placement, const Matrix3& to_local,
          const Box& tree_box)
        : line_(line), radius_(radius), placement_(placement) {
        const float reach = std::abs(radius) + CollisionHit::kSkin + RoundingError(line.origin) +
                            RoundingError(placement.translation);
        const float error = RoundingError(tree_box.min) + RoundingError(tree_box.max);
        const Vector half_size =
            to_local.Transposed().AxisLengths() * reach + Vector{error, error, error};
        const Vector origin = to_local * (line.origin - placement.translation);
        start_ = {origin - half_size, origin + half_size};
        slowness_ = Vector{1, 1, 1} / (to_local * line.direction);
    }

    /// Whether the box around the sphere, sliding along the line, meets `box` by that time.
    bool Meets(const Box& box, float time) const {
        const Vector at_min = (box.min - start_.max) * slowness_;
        const Vector at_max = (box.max - start_.min) * slowness_;
        const Vector enter = Min(at_min, at_max);
        const Vector leave = Max(at_min, at_max);
        return std::max({0.0f, enter.x, enter.y, enter.z}) <=
               std::min({std::max(time, 0.0f), leave.x, leave.y, leave.z});
    }

    bool Sweep(const TriangleCorners& corners, CollisionHit& hit) const {
        return Meets(Box::Around(corners), hit.time) &&
               hit.SweepTriangle(line_, radius_, Placed(corners, placement_));
    }

private:
    Line line_;
    float radius_;
    Transform placement_;
    Box start_;        ///< Around the sphere at time 0.
    Vector slowness_;  ///< Time per unit of each axis; infinite along one it does not move on.
};

bool MeshCollider::Collide(const Line& line, float radius, const Transform& placement,
                           CollisionHit& hit) const {
    if (nodes_.empty() || line.direction == Vector{}) return false;
    const std::optional<Matrix3> to_local = placement.axes.Inverse();
    return to_local &&
           CollideNode(0, Probe(line, radius, placement, *to_local, nodes_.front().box), hit);
}

bool MeshCollider::CollideNode(int node, const Probe& probe, CollisionHit& hit) const {
    const Node& here = nodes_[node];
    if (!probe.Meets(here.box, hit.time)) return false;
    if (!here.IsLeaf()) {
        const bool left = CollideNode(node + 1, probe, hit);
        return CollideNode(here.right, probe, hit) || left;
    }

    bool changed = false;
    for (const ColliderTriangle& triangle : TrianglesOf(here)) {
        if (!probe.Sweep(CornersOf(triangle), hit)) continue;
        hit.surface = triangle.surface;
        hit.triangle = triangle.index;
        changed = true;
    }
    return changed;
}

}  // namespace lumora::engine
