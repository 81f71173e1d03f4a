// How the terrain family describes its material, and draws its triangle list with it.
#include "engine/core/render/brush_layers.h"
#include "engine/core/render/draw.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/texture/texture.h"
#include "engine/special/terrain.h"
#include "engine/special/whole_blend.h"

namespace lumora::engine {
namespace {

constexpr int kStride = 8 * sizeof(float);

/// Blended when the brush asks for it, unless its first texture replaces what lies below.
bool IsBlended(const Brush& brush) {
    const bool wanted = brush.alpha < 1 || Is(brush.blend, Blend::kMultiply) ||
                        Is(brush.blend, Blend::kAdd) || Has(brush.fx, Fx::kSeeThrough);
    const Texture* const first = brush.tex[0];
    return wanted && (!first || first->blend != 0);
}

}  // namespace

void Terrain::DrawVertices(bool anisotropy, bool second_set) {
    if (vertexindex <= 0) return;
    const DrawScope scope;

    MaterialDescription material;
    material.reflectance = {{brush.red, brush.green, brush.blue, brush.alpha}, brush.shine, true};
    material.blending.mode = BlendModeOf(brush.blend);
    material.SetBlendingAndDepth(IsBlended(brush), order);
    material.fx = brush.fx;
    material.shader = ShaderMat;
    material.terrain = this;
    BrushLayers layers;
    if (!material.shader) {
        const std::span<TextureLayer> collected = layers.Collect(brush, brush);
        for (TextureLayer& layer : collected) {
            if (layer.name == 0) continue;
            if (layer.sampling->filter == TextureLayer::Filter::kNearest) {
                layer.sampling->filter = TextureLayer::Filter::kLinear;
            }
            if (!anisotropy) layer.sampling->anisotropy = 1;
            if (!second_set) layer.second_set = false;
            layer.LimitToBasicBlends();
        }
        material.layers = collected;
    }

    GeometryView geometry;
    geometry.vertex_count = vertexindex;
    geometry.positions = VertexStream::InMemory(vertices.data(), 3, kStride);
    geometry.normals = VertexStream::InMemory(vertices.data() + 3, 3, kStride);
    geometry.tex_coords[0] = VertexStream::InMemory(vertices.data() + 6, 2, kStride);
    if (second_set && tex_coords1.size() == 2 * static_cast<std::size_t>(vertexindex)) {
        geometry.tex_coords[1] = VertexStream::InMemory(tex_coords1.data(), 2);
    }
    geometry.count = vertexindex;
    Draw(material, geometry, mat);
}

}  // namespace lumora::engine
