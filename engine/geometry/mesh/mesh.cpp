#include "engine/geometry/mesh/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/mesh/bounds.h"

namespace lumora::engine {

Surface* Mesh::CreateSurface(const Brush* paint) {
    Surface* const surface = surf_list.emplace_back(std::make_shared<Surface>()).get();
    if (paint) surface->brush = *paint;
    if (no_surfs != kRepeat) ++no_surfs;
    MarkShapeChanged();
    return surface;
}

Surface& Mesh::SurfaceWithRoom(Surface& surface, int vertices) {
    if (surface.HasRoomFor(vertices)) return surface;
    Surface* const further = CreateSurface(&surface.brush);
    further->ShaderMat = surface.ShaderMat;
    return *further;
}

Surface* Mesh::GetSurface(int index) const {
    return index >= 1 && index <= std::ssize(surf_list) ? surf_list[index - 1].get() : nullptr;
}

std::span<const std::shared_ptr<Surface>> Mesh::EditableSurfaces() const {
    return std::span(surf_list).first(std::clamp(no_surfs, 0, static_cast<int>(surf_list.size())));
}

void Mesh::ComputeBounds() {
    Bounds bounds;
    if (no_surfs != 0) {
        for (const auto& surface : surf_list) bounds.Include(*surface);
    }
    min_x = bounds.min.x;
    min_y = bounds.min.y;
    min_z = bounds.min.z;
    max_x = bounds.max.x;
    max_y = bounds.max.y;
    max_z = bounds.max.z;
    reset_bounds = 0;
    if (cull_radius < 0) return;

    // The sphere around a cube as large as the longest side. A repeat is not told when the
    // surfaces that it draws are edited, so it takes the huge radius of an empty mesh.
    const Vector size = no_surfs > 0 ? bounds.Size() : Bounds().Size();
    const float half = std::max({size.x, size.y, size.z}) / 2;
    cull_radius = VectorLength(half, half, half);
}

Vector Mesh::Extent() {
    GetBounds();
    return Max({max_x - min_x, max_y - min_y, max_z - min_z}, {});
}

int Mesh::Alpha() {
    bool blended = brush.IsSeeThrough();
    for (const auto& surface : surf_list) {
        blended = blended || surface->brush.IsSeeThrough();
        surface->alpha_enable = blended;
    }
    return blended;
}

}  // namespace lumora::engine
