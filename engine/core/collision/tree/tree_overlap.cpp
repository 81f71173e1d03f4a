#include <algorithm>
#include <cstddef>

#include "engine/core/collision/tree/mesh_collider.h"

namespace lumora::engine {
namespace {

Box PlacedBox(const Box& box, const Transform& placement) {
    Box placed;
    for (int corner = 0; corner < Box::kCorners; ++corner) {
        placed.Include(placement * box.Corner(corner));
    }
    return placed;
}

}  // namespace

bool MeshCollider::TreesIntersect(const MeshCollider& placed, const MeshCollider& fixed,
                                  const Transform& placement) {
    if (fixed.nodes_.empty()) return false;
    for (const Node& node : placed.nodes_) {
        if (!node.IsLeaf() || !PlacedBox(node.box, placement).Overlaps(fixed.nodes_.front().box)) {
            continue;
        }
        for (const ColliderTriangle& triangle : placed.TrianglesOf(node)) {
            const TriangleCorners corners = Placed(placed.CornersOf(triangle), placement);
            if (fixed.CrossesNode(0, corners, Box::Around(corners))) return true;
        }
    }
    return false;
}

bool MeshCollider::CrossesNode(int node, const TriangleCorners& corners, const Box& box) const {
    const Node& here = nodes_[node];
    if (!here.box.Overlaps(box)) return false;
    if (!here.IsLeaf()) {
        return CrossesNode(node + 1, corners, box) || CrossesNode(here.right, corners, box);
    }
    const auto triangles = TrianglesOf(here);
    return std::any_of(triangles.begin(), triangles.end(), [&](const ColliderTriangle& triangle) {
        const TriangleCorners own = CornersOf(triangle);
        return TrianglesIntersect(corners, own) || TrianglesIntersect(own, corners);
    });
}

bool MeshCollider::TrianglesIntersect(const TriangleCorners& first, const TriangleCorners& second) {
    const Face face(first);
    for (std::size_t corner = 0; corner < second.size(); ++corner) {
        const Line edge = Line::Between(second[corner], second[(corner + 1) % second.size()]);
        const float approach = face.normal.Dot(edge.direction);
        if (approach == 0) continue;
        const float time = face.normal.Dot(first[0] - edge.origin) / approach;
        if (time >= 0 && time <= 1 && face.Covers(edge.At(time), 0)) return true;
    }
    return false;
}

}  // namespace lumora::engine
