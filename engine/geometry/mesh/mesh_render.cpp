// How a mesh enters a camera pass and how it is drawn.
#include <algorithm>
#include <cmath>

#include "engine/core/render/brush_layers.h"
#include "engine/core/render/draw.h"
#include "engine/core/scene/camera.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/mesh/surface_view.h"
#include "engine/geometry/shader/shader.h"

namespace lumora::engine {
namespace {

float SpecularLevel(float entity_shine, float surface_shine) {
    if (surface_shine == 0) return entity_shine;
    // A surface that shines on its own counts twice; models are lit to suit that.
    return surface_shine * (entity_shine != 0 ? entity_shine : surface_shine);
}

/// The entity's brush laid over the surface's, without the textures.
MaterialDescription MaterialOf(const Mesh& mesh, const Surface& surface) {
    const Brush& over = mesh.brush;
    const Brush& under = surface.brush;
    MaterialDescription material;
    material.reflectance.color = {over.red * under.red, over.green * under.green,
                                  over.blue * under.blue, over.alpha * under.alpha};
    material.reflectance.specular = SpecularLevel(over.shine, under.shine);
    material.blending.mode = over.blend != 0 ? over.blend : under.blend;
    material.blending.source = under.gl_blend_src;
    material.blending.destination = under.gl_blend_dst;
    material.SetBlendingAndDepth(surface.alpha_enable == 1, mesh.order);
    material.fx = over.fx | under.fx;
    material.shader = surface.ShaderMat;
    return material;
}

GeometryView GeometryOf(Mesh& mesh, std::size_t index) {
    const bool posed =
        mesh.anim != 0 && mesh.anim_render != 0 && index < mesh.anim_surf_list.size();
    return ViewOf(*mesh.surf_list[index], posed ? mesh.anim_surf_list[index].get() : nullptr);
}

const Matrix& PlacementOf(Mesh& mesh) { return mesh.AsSprite() ? mesh.mat_sp : mesh.mat; }

void DrawSurface(Mesh& mesh, std::size_t index) {
    const Surface& surface = *mesh.surf_list[index];
    MaterialDescription material = MaterialOf(mesh, surface);
    BrushLayers layers;
    if (!material.shader) material.layers = layers.Collect(mesh.brush, surface.brush);

    const GeometryView geometry = GeometryOf(mesh, index);
    // A shader is told the entity's matrix, even a sprite's.
    const AppliedMaterial applied(material, geometry, mesh.mat);
    DrawGeometry(geometry, PlacementOf(mesh));
}

}  // namespace

void Mesh::Render() {
    const DrawScope scope;
    Alpha();  // The surfaces may hold the verdict of another mesh that shares them.
    for (std::size_t index = 0; index < surf_list.size(); ++index) DrawSurface(*this, index);
}

void Mesh::UpdateShadow() {
    const DrawScope scope;
    for (std::size_t index = 0; index < surf_list.size(); ++index) {
        DrawGeometry(GeometryOf(*this, index), PlacementOf(*this));
    }
}

Mesh* Mesh::EnterCameraPass(Camera& camera) {
    if (no_surfs == 0 || camera.EntityInView(*this) == 0) return nullptr;
    alpha_order = Alpha() ? EntityDistanceSquared(camera) : 0;
    return this;
}

CullSphere Mesh::WorldSphere() const {
    return {WorldCenter(), std::abs(cull_radius) * LargestScale()};
}

Vector Mesh::WorldCenter() const {
    return mat.TransformPoint(FlipZ(Vector{min_x + max_x, min_y + max_y, min_z + max_z} / 2));
}

float Mesh::LargestScale() const {
    // The matrix also shows the scale that a change of parent has moved into the rotation.
    const float longest_axis = std::sqrt(std::max(
        {mat.Row(0).SquaredLength(), mat.Row(1).SquaredLength(), mat.Row(2).SquaredLength()}));
    const Vector scale = WorldScale();
    return std::max({longest_axis, std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

}  // namespace lumora::engine
