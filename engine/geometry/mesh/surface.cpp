#include "engine/geometry/mesh/surface.h"

#include <unordered_map>
#include <utility>

#include "engine/core/world/global3d.h"

namespace lumora::engine {
namespace {

/// Keeps alive the surfaces that no mesh lists.
std::unordered_map<const Surface*, std::shared_ptr<Surface>>& FreeStanding() {
    static std::unordered_map<const Surface*, std::shared_ptr<Surface>> surfaces;
    return surfaces;
}

Surface* KeepFreeStanding(std::shared_ptr<Surface> surface) {
    Surface* const kept = surface.get();
    FreeStanding().emplace(kept, std::move(surface));
    return kept;
}

}  // namespace

Surface::Surface() : ShaderMat(Global3D::ambient_shader), vbo_enabled(Global3D::vbo_enabled) {}

Surface* Surface::NewSurface() { return KeepFreeStanding(std::make_shared<Surface>()); }

Surface* Surface::Copy() const { return KeepFreeStanding(Clone()); }

void Surface::FreeSurface() { FreeStanding().erase(this); }

void Surface::AddTo(SurfaceList& list) {
    list.push_back(shared_from_this());
    FreeStanding().erase(this);
}

void Surface::RemoveFrom(SurfaceList& list) {
    std::shared_ptr<Surface> self = shared_from_this();
    std::erase(list, self);
    if (self.use_count() == 1) KeepFreeStanding(std::move(self));
}

std::shared_ptr<Surface> Surface::Clone() const {
    std::shared_ptr<Surface> clone = CloneGeometry();
    clone->TakeSkin(*this);
    clone->ShaderMat = ShaderMat;
    return clone;
}

std::shared_ptr<Surface> Surface::CloneGeometry() const {
    std::shared_ptr<Surface> clone = ClonePositions();
    clone->no_tris = no_tris;
    clone->tris = tris;
    clone->vert_norm = vert_norm;
    clone->vert_tex_coords0 = vert_tex_coords0;
    clone->vert_tex_coords1 = vert_tex_coords1;
    clone->vert_col = vert_col;
    clone->brush = brush;
    return clone;
}

std::shared_ptr<Surface> Surface::ClonePositions() const {
    auto clone = std::make_shared<Surface>();
    clone->no_verts = no_verts;
    clone->vert_coords = vert_coords;
    clone->vert_array_size = vert_array_size;
    clone->tri_array_size = tri_array_size;
    clone->vmin = vmin;
    clone->vmax = vmax;
    clone->vbo_enabled = vbo_enabled;
    return clone;
}

std::shared_ptr<Surface> Surface::CloneSkin() const {
    std::shared_ptr<Surface> clone = ClonePositions();
    clone->TakeSkin(*this);
    return clone;
}

void Surface::TakeSkin(const Surface& source) {
    vert_bone1_no = source.vert_bone1_no;
    vert_bone2_no = source.vert_bone2_no;
    vert_bone3_no = source.vert_bone3_no;
    vert_bone4_no = source.vert_bone4_no;
    vert_weight1 = source.vert_weight1;
    vert_weight2 = source.vert_weight2;
    vert_weight3 = source.vert_weight3;
    vert_weight4 = source.vert_weight4;
}

}  // namespace lumora::engine
