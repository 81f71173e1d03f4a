#include "engine/core/render/state_cache.h"

#include <optional>

#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/core/scene/brush.h"
#include "engine/core/scene/light.h"
#include "engine/core/world/global3d.h"

namespace lumora::engine::state_cache {
namespace {

constexpr int kUnknown = Global3D::kUnknownState;
constexpr float kShininess = 100;

/// What GL holds, where that is known.
struct Known {
    std::optional<bool> depth_test, depth_write, alpha_test, culling, flat_shading, fog;
    std::optional<Rgba> ambient;
    std::optional<Reflectance> reflectance;
} known;

struct KnownArrays {
    std::optional<VertexStream> positions, normals, colors;
    std::optional<unsigned> index_buffer;
} arrays;

bool material_applied = false;

/// Stores the wanted value and tells whether GL has to be told.
template <class Cache, class Value>
bool Changes(Cache& cache, const Value& wanted) {
    if (cache == wanted) return false;
    cache = wanted;
    return true;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SwitchArray(GLenum array, bool on) {
    on ? glEnableClientState(array) : glDisableClientState(array);
}

void SetBlendFactors(const Blending& blending) {
    switch (static_cast<Blend>(blending.mode)) {
        case Blend::kDefault:
        case Blend::kAlpha: return glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::kMultiply: return glBlendFunc(GL_DST_COLOR, GL_ZERO);
        case Blend::kAdd: return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        case Blend::kCustom: return glBlendFunc(blending.source, blending.destination);
    }
}

}  // namespace

void Forget() {
    Global3D::alpha_enable = Global3D::blend_mode = Global3D::fx1 = Global3D::fx2 = kUnknown;
    known = {};
    ForgetArrays();
}

void ForgetArrays() { arrays = {}; }

void HeedCallers() {
    if (Global3D::alpha_enable == kUnknown || Global3D::blend_mode == kUnknown ||
        Global3D::fx1 == kUnknown || Global3D::fx2 == kUnknown) {
        Forget();
    }
}

void Rest() {
    if (material_applied) {
        glDepthMask(GL_TRUE);
        SetAlphaTest(false);
        SetFog(true);
        material_applied = false;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glEnableClientState(GL_NORMAL_ARRAY);
    known = {};
    ForgetArrays();
}

void SetBlending(const Blending& blending) {
    if (Changes(Global3D::alpha_enable, int{blending.enabled})) Switch(GL_BLEND, blending.enabled);
    // The cache holds only the mode, which says nothing of custom factors.
    if (Changes(Global3D::blend_mode, blending.mode) || Is(blending.mode, Blend::kCustom)) {
        SetBlendFactors(blending);
    }
}

void SetDepth(bool test, bool write) {
    material_applied = true;
    if (Changes(known.depth_test, test)) Switch(GL_DEPTH_TEST, test);
    if (Changes(known.depth_write, write)) glDepthMask(write);
}

void SetAlphaTest(bool on) {
    if (Changes(known.alpha_test, on)) Switch(GL_ALPHA_TEST, on);
}

void SetCulling(bool on) {
    if (Changes(known.culling, on)) Switch(GL_CULL_FACE, on);
}

void SetFlatShading(bool on) {
    if (Changes(known.flat_shading, on)) glShadeModel(on ? GL_FLAT : GL_SMOOTH);
}

void SetFog(bool wanted) {
    if (Global3D::fog_enabled == 1 && Changes(known.fog, wanted)) Switch(GL_FOG, wanted);
}

void SetFullBright(bool on) {
    if (Changes(Global3D::fx1, int{on})) Light::SwitchAll(!on);
    const Rgba ambient =
        on ? Rgba{1, 1, 1, 1}
           : Rgba{Global3D::ambient_red, Global3D::ambient_green, Global3D::ambient_blue, 1};
    if (Changes(known.ambient, ambient)) glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
}

void SetVertexColors(bool on) {
    if (!Changes(Global3D::fx2, int{on})) return;
    SwitchArray(GL_COLOR_ARRAY, on);
    Switch(GL_COLOR_MATERIAL, on);
    known.reflectance.reset();  // Vertex colours overwrite GL's material.
}

void SetReflectance(const Reflectance& reflectance) {
    if (!Changes(known.reflectance, reflectance)) return;
    const GLenum faces = reflectance.back_faces_too ? GL_FRONT_AND_BACK : GL_FRONT;
    const float level = reflectance.specular;
    glMaterialfv(faces, GL_AMBIENT_AND_DIFFUSE, reflectance.color.data());
    glMaterialfv(faces, GL_SPECULAR, Rgba{level, level, level, level}.data());
    glMaterialf(faces, GL_SHININESS, kShininess);
}

void SetArrays(const GeometryView& geometry) {
    if (const VertexStream& stream = geometry.positions; Changes(arrays.positions, stream)) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(stream.components, GL_FLOAT, stream.stride, stream.Bind());
    }
    if (const VertexStream& stream = geometry.normals; Changes(arrays.normals, stream)) {
        SwitchArray(GL_NORMAL_ARRAY, static_cast<bool>(stream));
        if (stream) glNormalPointer(GL_FLOAT, stream.stride, stream.Bind());
    }
    if (const VertexStream& stream = geometry.colors; !stream) {
        SetVertexColors(false);
    } else if (Global3D::fx2 != 0 && Changes(arrays.colors, stream)) {
        glColorPointer(stream.components, GL_FLOAT, stream.stride, stream.Bind());
    }
    if (Changes(arrays.index_buffer, geometry.index_buffer)) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.index_buffer);
    }
}

}  // namespace lumora::engine::state_cache
