#include "engine/core/collision/tree/mesh_collider.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace lumora::engine {
namespace {

enum Axis { kX, kY, kZ };

/// On a tie y wins, then z.
Axis LongestAxis(const Box& box) {
    const Vector size = box.max - box.min;
    if (size.y >= size.x && size.y >= size.z) return kY;
    return size.z >= size.x ? kZ : kX;
}

struct SortEntry {
    float center;
    int position;  ///< Keeps the sort stable without the buffer that `std::stable_sort` allocates.
    ColliderTriangle triangle;

    bool operator<(const SortEntry& other) const {
        return center != other.center ? center < other.center : position < other.position;
    }
};

}  // namespace

void MeshCollider::Rebuild(const MeshInfo& info) {
    vertices_ = info.vertices;
    triangles_ = info.triangles;
    const auto usable = [&](std::uint32_t vertex) {
        return vertex < vertices_.size() && vertices_[vertex].IsFinite();
    };
    std::erase_if(triangles_, [&](const ColliderTriangle& triangle) {
        return !usable(triangle.vert0) || !usable(triangle.vert1) || !usable(triangle.vert2);
    });
    nodes_.clear();
    if (!triangles_.empty()) CreateNode(0, static_cast<int>(triangles_.size()));
}

void MeshCollider::CreateNode(int first, int count) {
    CreateLeaf(first, count);
    if (count > kLeafTriangles) SplitNode(static_cast<int>(nodes_.size()) - 1);
}

void MeshCollider::CreateLeaf(int first, int count) {
    nodes_.push_back({TriangleListBox(std::span(triangles_).subspan(first, count)), first, count});
}

/// Gives the newest node two children, parted at the median along its longest side.
void MeshCollider::SplitNode(int node) {
    const Node whole = nodes_[node];
    SortByCenter(std::span(triangles_).subspan(whole.first, whole.count), LongestAxis(whole.box));
    const int half = whole.count / 2;
    CreateNode(whole.first, half);
    nodes_[node].right = static_cast<int>(nodes_.size());
    CreateNode(whole.first + half, whole.count - half);
}

Box MeshCollider::TriangleListBox(std::span<const ColliderTriangle> list) const {
    Box box;
    for (const ColliderTriangle& triangle : list) {
        for (const Vector& corner : CornersOf(triangle)) box.Include(corner);
    }
    return box;
}

void MeshCollider::SortByCenter(std::span<ColliderTriangle> list, int axis) const {
    constexpr float kThird = 1.0f / 3;
    static std::vector<SortEntry> entries;  // Shared by all builds, for its storage.
    entries.clear();
    for (const ColliderTriangle& triangle : list) {
        const auto [a, b, c] = CornersOf(triangle);
        const int position = static_cast<int>(entries.size());
        entries.push_back({(a[axis] + b[axis] + c[axis]) * kThird, position, triangle});
    }
    std::sort(entries.begin(), entries.end());
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = entries[i].triangle;
}

}  // namespace lumora::engine
