#include "engine/core/base/flags.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

/// `light` holds red, green and blue.
void Brighten(Surface& surface, int vertex, const Vector& light, float alpha) {
    surface.VertexColor(vertex, surface.VertexRed(vertex) + light.x,
                        surface.VertexGreen(vertex) + light.y, surface.VertexBlue(vertex) + light.z,
                        alpha);
}

}  // namespace

void Mesh::PaintMesh(const Brush& paint) {
    for (const auto& surface : EditableSurfaces()) {
        if (Is(paint.blend, Blend::kCustom)) {
            surface->brush = paint;
        } else {
            surface->brush.AssignKeepingBlendFactors(paint);
        }
    }
}

void Mesh::ShadeMesh(const Ref<Shader>& shader) {
    for (const auto& surface : EditableSurfaces()) surface->ShaderMat = shader;
}

void Mesh::MeshColor(float red, float green, float blue, float alpha) {
    for (const auto& surface : EditableSurfaces()) surface->SurfaceColor(red, green, blue, alpha);
}

void Mesh::MeshRGB(float red, float green, float blue) {
    for (const auto& surface : EditableSurfaces()) surface->SurfaceRGB(red, green, blue);
}

void Mesh::MeshRed(float red) {
    for (const auto& surface : EditableSurfaces()) surface->SurfaceRed(red);
}

void Mesh::MeshGreen(float green) {
    for (const auto& surface : EditableSurfaces()) surface->SurfaceGreen(green);
}

void Mesh::MeshBlue(float blue) {
    for (const auto& surface : EditableSurfaces()) surface->SurfaceBlue(blue);
}

void Mesh::MeshAlpha(float alpha) {
    for (const auto& surface : EditableSurfaces()) surface->SurfaceAlpha(alpha);
}

void Mesh::LightMesh(float red, float green, float blue, float range, float x, float y, float z) {
    const Vector light{red, green, blue};
    for (const auto& surface : EditableSurfaces()) {
        const float alpha = brush.alpha < 1 ? brush.alpha : surface->brush.alpha;
        for (int vertex = 0; vertex < surface->StoredVertices(); ++vertex) {
            const Vector to_light = Vector{x, y, z} - surface->Position(vertex);
            const float facing = surface->Normal(vertex).Normalized().Dot(to_light);
            if (range == 0) {
                Brighten(*surface, vertex, light, 1);
            } else if (facing > 0) {
                const float strength = range * facing / to_light.SquaredLength();
                Brighten(*surface, vertex, light * strength, alpha);
            }
        }
    }
}

}  // namespace lumora::engine
