#pragma once

#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora::engine::native {

template <class Describe>
Surface& AddSection(Mesh& mesh, const formats::SurfaceSection& section, const Describe& describe,
                    bool reverse_corners) {
    Surface& surface = *mesh.CreateSurface();
    for (std::size_t i = 0; i < section.vertices.size(); ++i) {
        const int index = surface.AddVertex(0, 0, 0);
        describe(surface, index, section.vertices[i]);
    }
    for (const formats::Triangle16& corners : section.triangles) {
        if (reverse_corners) {
            surface.AddTriangle(corners[2], corners[1], corners[0]);
        } else {
            surface.AddTriangle(corners[0], corners[1], corners[2]);
        }
    }
    if (const auto range = formats::VertexRangeOf(section)) {
        surface.vmin = range->first;
        surface.vmax = range->last;
    }
    return surface;
}

}  // namespace lumora::engine::native
