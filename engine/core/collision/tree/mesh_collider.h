#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/collision/sweep/box.h"
#include "engine/core/collision/sweep/collision_hit.h"
#include "engine/core/collision/sweep/face.h"
#include "engine/core/collision/sweep/line.h"
#include "engine/core/collision/sweep/transform.h"
#include "engine/core/collision/tree/mesh_info.h"

namespace lumora::engine {

/// A collision tree: boxes within boxes around a copy of some triangles, halved at each level.
class MeshCollider {
public:
    static constexpr int kLeafTriangles = 16;

    /// Holds no triangles.
    MeshCollider() = default;
    explicit MeshCollider(const MeshInfo& info) { Rebuild(info); }

    /// Replaces the triangles, allocating only when there are more than ever before. Those with a
    /// corner that is missing or not finite are left out.
    void Rebuild(const MeshInfo& info);

    /// Sweeps a sphere against the triangles as `placement` puts them in the world. True when one
    /// is touched no later than `hit` says; never when `placement` flattens them.
    bool Collide(const Line& line, float radius, const Transform& placement,
                 CollisionHit& hit) const;

    /// Whether a triangle of `placed`, moved by `placement`, crosses one of `fixed`.
    static bool TreesIntersect(const MeshCollider& placed, const MeshCollider& fixed,
                               const Transform& placement);
    /// Whether an edge of `second` passes through `first`.
    static bool TrianglesIntersect(const TriangleCorners& first, const TriangleCorners& second);

private:
    /// The nodes are stored depth first, so a node's left child is the next one.
    struct Node {
        Box box;
        int first = 0;  ///< Its triangles are `count` neighbours in `triangles_`.
        int count = 0;
        int right = 0;  ///< 0 in a leaf.

        bool IsLeaf() const { return right == 0; }
    };

    class Probe;

    void CreateNode(int first, int count);
    void CreateLeaf(int first, int count);
    void SplitNode(int node);
    Box TriangleListBox(std::span<const ColliderTriangle> list) const;
    void SortByCenter(std::span<ColliderTriangle> list, int axis) const;

    bool CollideNode(int node, const Probe& probe, CollisionHit& hit) const;
    bool CrossesNode(int node, const TriangleCorners& corners, const Box& box) const;

    std::span<const ColliderTriangle> TrianglesOf(const Node& node) const {
        return std::span(triangles_).subspan(node.first, node.count);
    }
    TriangleCorners CornersOf(const ColliderTriangle& triangle) const {
        return {vertices_[triangle.vert0], vertices_[triangle.vert1], vertices_[triangle.vert2]};
    }

    std::vector<Vector> vertices_;
    std::vector<ColliderTriangle> triangles_;
    std::vector<Node> nodes_;  ///< Empty without triangles.
};

inline std::unique_ptr<MeshCollider> CreateMeshCollider(const MeshInfo& info) {
    return std::make_unique<MeshCollider>(info);
}

}  // namespace lumora::engine
