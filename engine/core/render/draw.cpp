#include "engine/core/render/draw.h"

#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/state_cache.h"
#include "engine/core/scene/brush.h"
#include "engine/geometry/shader/shader.h"

namespace lumora::engine {
namespace {

GLenum GlPrimitive(Primitive primitive) {
    switch (primitive) {
        case Primitive::kTriangles: break;
        case Primitive::kTriangleFan: return GL_TRIANGLE_FAN;
        case Primitive::kQuads: return GL_QUADS;
        case Primitive::kPoints: return GL_POINTS;
    }
    return GL_TRIANGLES;
}

}  // namespace

AppliedMaterial::AppliedMaterial(const MaterialDescription& material, const GeometryView& geometry,
                                 const Matrix& model)
    : material_(material) {
    state_cache::HeedCallers();
    state_cache::SetBlending(material.blending);
    state_cache::SetDepth(material.depth_test, material.depth_write);
    state_cache::SetAlphaTest(false);
    state_cache::SetFullBright(Has(material.fx, Fx::kFullBright));
    state_cache::SetVertexColors(Has(material.fx, Fx::kVertexColors) && geometry.colors);
    state_cache::SetFlatShading(Has(material.fx, Fx::kFlatShaded));
    state_cache::SetFog(!Has(material.fx, Fx::kNoFog));
    state_cache::SetCulling(!Has(material.fx, Fx::kTwoSided));
    state_cache::SetReflectance(material.reflectance);

    int unit = 0;
    for (const TextureLayer& layer : material.layers) BindLayer(unit++, layer, geometry);
    if (material.shader) {
        material.shader->TurnOn(model, material.shader_slots ? &geometry : nullptr,
                                material.terrain);
    }
}

AppliedMaterial::~AppliedMaterial() {
    if (material_.shader) material_.shader->TurnOff();
    UnbindLayers(static_cast<int>(material_.layers.size()));
}

void DrawGeometry(const GeometryView& geometry, const Matrix& model) {
    if (!geometry.positions || geometry.count <= 0) return;
    state_cache::SetArrays(geometry);
    glLoadMatrixf((model * DrawScope::View()).data());
    const GLenum primitive = GlPrimitive(geometry.primitive);
    if (geometry.index_buffer != 0 || geometry.indices) {
        glDrawElements(primitive, geometry.count, GL_UNSIGNED_SHORT, geometry.indices);
    } else {
        glDrawArrays(primitive, 0, geometry.count);
    }
}

}  // namespace lumora::engine
