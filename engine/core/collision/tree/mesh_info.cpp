#include "engine/core/collision/tree/mesh_info.h"

#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {

void MeshInfo::AddSurface(const Surface& source, int surface, const Transform& placement) {
    const int triangle_count = source.StoredTriangles();
    if (triangle_count == 0) return;

    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (int index = 0; index < triangle_count; ++index) {
        if (!source.IsComplete(index)) continue;
        const auto [first, second, third] = source.Corners(index);
        AddTriangle(index, base + first, base + second, base + third, surface);
    }
    const int vertex_count = source.StoredVertices();
    for (int vertex = 0; vertex < vertex_count; ++vertex) {
        vertices.push_back(placement * source.Position(vertex));
    }
}

}  // namespace lumora::engine
