#include "engine/core/render/texture_layer.h"

#include <algorithm>

#include "engine/core/base/flags.h"
#include "engine/core/gl/context.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/draw_scope.h"
#include "engine/core/render/state_cache.h"
#include "engine/core/render/texture_environment.h"
#include "engine/geometry/texture/texture.h"

namespace lumora::engine {
namespace {

using Filter = TextureLayer::Filter;
using Generation = TextureLayer::Generation;
using Target = TextureLayer::Target;

constexpr GLenum kGlTargets[] = {GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP};

struct GeneratedAxis {
    GLenum coordinate;
    GLenum capability;
};

constexpr GeneratedAxis kGeneratedAxes[] = {
    {GL_S, GL_TEXTURE_GEN_S}, {GL_T, GL_TEXTURE_GEN_T}, {GL_R, GL_TEXTURE_GEN_R}};

struct DriverLimits {
    unsigned context = 0;
    GLint fixed_units = 0;  ///< Those with coordinates and an environment.
    GLint image_units = 0;  ///< All that a shader can sample.
    float anisotropy = 1;
};

/// Asked once for each context.
const DriverLimits& Limits() {
    static DriverLimits limits;
    if (limits.context == gl::ContextId()) return limits;
    limits = {.context = gl::ContextId()};
    if (!gl::HasContext()) return limits;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &limits.fixed_units);
    limits.image_units = limits.fixed_units;
    if (GLEW_VERSION_2_0) glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &limits.image_units);
    if (GLEW_EXT_texture_filter_anisotropic) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &limits.anisotropy);
    }
    return limits;
}

float AnisotropyOf(const Texture& texture) {
    if (!Has(texture.flags, TextureFlag::kAnisotropic)) return 1;
    float level = Limits().anisotropy;
    for (const float bound : {Texture::global_aniso, texture.anisotropy}) {
        if (bound > 0) level = std::min(level, bound);
    }
    return std::max(level, 1.0f);
}

void SetSampling(GLenum target, const TextureLayer::Sampling& sampling) {
    const GLint magnify = sampling.filter == Filter::kNearest ? GL_NEAREST : GL_LINEAR;
    const GLint minify = sampling.filter == Filter::kMipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, sampling.clamp_u ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, sampling.clamp_v ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    if (target == GL_TEXTURE_CUBE_MAP) glTexParameteri(target, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    if (Texture::AnIsoSupport && GLEW_EXT_texture_filter_anisotropic) {
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
    }
}

/// 0 where the unit's mode is to stay.
GLint GlMode(Generation generation, GLenum coordinate) {
    switch (generation) {
        case Generation::kObjectLinear: return GL_OBJECT_LINEAR;
        case Generation::kSphereMap: return coordinate == GL_R ? 0 : GL_SPHERE_MAP;
        case Generation::kReflectionMap: return GL_REFLECTION_MAP;
        case Generation::kNormalMap: return GL_NORMAL_MAP;
        default: return 0;
    }
}

void SetGeneration(const TextureLayer& layer) {
    if (layer.generation == Generation::kNone) return;
    for (const auto [coordinate, capability] : kGeneratedAxes) {
        if (coordinate == GL_R && layer.target != Target::kCubeMap) continue;
        glEnable(capability);
        const GLint mode = GlMode(layer.generation, coordinate);
        if (mode != 0) glTexGeni(coordinate, GL_TEXTURE_GEN_MODE, mode);
    }
}

void SetCoordinates(const TextureLayer& layer, const GeometryView& geometry) {
    const VertexStream stream =
        geometry.tex_coords[layer.second_set].First(layer.target == Target::k3D ? 3 : 2);
    if (!stream) return glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(stream.components, GL_FLOAT, stream.stride, stream.Bind());
}

void SetTextureMatrix(const TextureLayer& layer) {
    const TextureLayer::Placement& placement = layer.placement;
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    if (placement != TextureLayer::Placement{}) {
        glTranslatef(placement.u_pos, placement.v_pos, 0);
        glRotatef(placement.angle, 0, 0, 1);
        glScalef(placement.u_scale, placement.v_scale, 1);
    }
    if (layer.mirrored) glScalef(1, -1, -1);
    if (layer.target == Target::kCubeMap) {
        // Directions are generated as the eye sees them, but the cube stands still in the world.
        Matrix unturn = DrawScope::View().RigidInverse();
        unturn.SetTranslate({});
        glMultMatrixf(unturn.data());
    }
    glMatrixMode(GL_MODELVIEW);
}

void MakeCubeMap(TextureLayer& layer, int cube_mode) {
    layer.target = Target::kCubeMap;
    layer.sampling->filter = Filter::kNearest;
    layer.sampling->clamp_u = layer.sampling->clamp_v = true;
    layer.mirrored = !layer.mirrored;
    if (Is(cube_mode, CubeMode::kReflection)) {
        layer.generation = Generation::kReflectionMap;
    } else if (Is(cube_mode, CubeMode::kNormal)) {
        layer.generation = Generation::kNormalMap;
    } else if (layer.generation == Generation::kNone) {
        layer.generation = Generation::kUnchanged;
    }
}

}  // namespace

TextureLayer TextureLayer::Of(const Texture& texture, unsigned name) {
    const int flags = texture.flags;
    TextureLayer layer;
    layer.name = name;
    layer.sampling = Sampling{
        .filter = Has(flags, TextureFlag::kMipmapped) ? Filter::kMipmapped : Filter::kNearest,
        .clamp_u = Has(flags, TextureFlag::kClampU),
        .clamp_v = Has(flags, TextureFlag::kClampV),
        .anisotropy = AnisotropyOf(texture)};
    layer.second_set = texture.coords != 0;
    layer.placement = {texture.u_pos, texture.v_pos, texture.angle, texture.u_scale,
                       texture.v_scale};
    layer.masked = Has(flags, TextureFlag::kMasked);
    layer.blend = texture.blend;
    layer.blend_source = &texture;
    if (Has(flags, TextureFlag::kSphereMap)) {
        layer.generation = Generation::kSphereMap;
        layer.mirrored = true;
    }
    switch (texture.Target()) {
        case GL_TEXTURE_3D: layer.target = Target::k3D; break;
        case GL_TEXTURE_CUBE_MAP: MakeCubeMap(layer, texture.cube_mode); break;
        default: break;
    }
    return layer;
}

void TextureLayer::LimitToBasicBlends() {
    if (blend > Bits(LayerBlend::kModulate2x)) blend = Bits(LayerBlend::kModulate);
}

void BindLayer(int unit, const TextureLayer& layer, const GeometryView& geometry) {
    if (unit >= Limits().image_units) return;
    const GLenum target = kGlTargets[Bits(layer.target)];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, layer.name);
    if (layer.name == 0) return;
    if (layer.sampling) SetSampling(target, *layer.sampling);
    state_cache::SetAlphaTest(layer.masked);

    if (unit >= Limits().fixed_units) return;
    glClientActiveTexture(GL_TEXTURE0 + unit);
    glEnable(target);
    SetGeneration(layer);
    SetTextureEnvironment(layer.blend, layer.blend_source);
    SetCoordinates(layer, geometry);
    SetTextureMatrix(layer);
}

void UnbindLayers(int count) {
    if (count <= 0) return;
    glMatrixMode(GL_TEXTURE);
    for (int unit = std::min(count, Limits().fixed_units) - 1; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glClientActiveTexture(GL_TEXTURE0 + unit);
        glLoadIdentity();
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        for (const GLenum target : kGlTargets) glDisable(target);
        for (const GeneratedAxis& axis : kGeneratedAxes) glDisable(axis.capability);
    }
    glMatrixMode(GL_MODELVIEW);
}

}  // namespace lumora::engine
