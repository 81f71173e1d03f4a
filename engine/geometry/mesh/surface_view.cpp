#include "engine/geometry/mesh/surface_view.h"

#include "engine/core/render/state_cache.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {
namespace {

void PrepareBuffers(Surface& surface, bool buffered) {
    if (buffered) {
        surface.UpdateVBO();
    } else if (surface.vbo_id) {
        surface.FreeVBO();
        state_cache::ForgetArrays();
    }
}

VertexStream StreamOf(const Surface& surface, SurfaceArray array) {
    const std::span<const float> values = surface.Values(array);
    if (values.empty()) return {};
    const unsigned buffer = surface.Buffer(array);
    return buffer != 0 ? VertexStream::InBuffer(buffer, surface.Width(array))
                       : VertexStream::InMemory(values.data(), surface.Width(array));
}

}  // namespace

GeometryView ViewOf(Surface& surface, Surface* pose) {
    const bool buffered = surface.vbo_enabled == 1 && surface.no_tris >= Global3D::vbo_min_tris;
    PrepareBuffers(surface, buffered);

    GeometryView view;
    view.vertex_count = surface.StoredVertices();
    view.positions = StreamOf(surface, SurfaceArray::kPositions);
    view.normals = StreamOf(surface, SurfaceArray::kNormals);
    view.colors = StreamOf(surface, SurfaceArray::kColors);
    view.tex_coords = {StreamOf(surface, SurfaceArray::kTexCoords0),
                       StreamOf(surface, SurfaceArray::kTexCoords1)};

    const auto corners = surface.DrawableCorners();
    view.count = static_cast<int>(corners.size());
    view.index_buffer = surface.Buffer(SurfaceArray::kTriangles);
    if (view.index_buffer == 0) view.indices = corners.data();

    if (pose && pose->StoredVertices() >= view.vertex_count) {
        PrepareBuffers(*pose, buffered);
        view.rest_positions = view.positions;
        view.positions = StreamOf(*pose, SurfaceArray::kPositions);
    }
    return view;
}

}  // namespace lumora::engine
