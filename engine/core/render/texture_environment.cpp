#include "engine/core/render/texture_environment.h"

#include <algorithm>
#include <iterator>

#include "engine/core/gl/gl.h"
#include "engine/geometry/texture/texture.h"

namespace lumora::engine {
namespace {

struct Setting {
    GLenum parameter;
    GLint value;
};

constexpr Setting kCombinerDefaults[] = {
    {GL_COMBINE_RGB, GL_MODULATE},
    {GL_COMBINE_ALPHA, GL_MODULATE},
    {GL_SOURCE0_RGB, GL_TEXTURE},
    {GL_SOURCE0_ALPHA, GL_TEXTURE},
    {GL_SOURCE1_RGB, GL_PREVIOUS},
    {GL_SOURCE1_ALPHA, GL_PREVIOUS},
    {GL_SOURCE2_RGB, GL_CONSTANT},
    {GL_SOURCE2_ALPHA, GL_CONSTANT},
    {GL_OPERAND0_RGB, GL_SRC_COLOR},
    {GL_OPERAND0_ALPHA, GL_SRC_ALPHA},
    {GL_OPERAND1_RGB, GL_SRC_COLOR},
    {GL_OPERAND1_ALPHA, GL_SRC_ALPHA},
    {GL_OPERAND2_RGB, GL_SRC_ALPHA},
    {GL_OPERAND2_ALPHA, GL_SRC_ALPHA},
    {GL_RGB_SCALE, 1},
    {GL_ALPHA_SCALE, 1},
};

// NOLINTNEXTLINE(readability-suspicious-call-argument): GL calls its value a "param".
void Set(GLenum parameter, GLint value) { glTexEnvi(GL_TEXTURE_ENV, parameter, value); }

/// The constant colour is black; only its alpha is used, as a weight.
void SetConstant(GLenum target, float alpha) {
    const float color[] = {0, 0, 0, alpha};
    glTexEnvfv(target, GL_TEXTURE_ENV_COLOR, color);
}

void ResetCombiner() {
    for (const auto [parameter, value] : kCombinerDefaults) Set(parameter, value);
    SetConstant(GL_TEXTURE_ENV, 0);
}

void Combine(GLint function) {
    ResetCombiner();
    Set(GL_TEXTURE_ENV_MODE, GL_COMBINE);
    Set(GL_COMBINE_RGB, function);
}

void ApplyCustomEntries(const Texture& texture) {
    ResetCombiner();
    const int count = std::min(texture.tex_env_count, Texture::kMaxTexEnvEntries);
    for (int entry = 0; entry < count; ++entry) {
        const GLenum target = texture.tex_env_target[entry];
        const GLenum parameter = texture.tex_env_pname[entry];
        if (parameter == GL_TEXTURE_ENV_COLOR) {
            SetConstant(target, texture.multitex_factor);
        } else if (parameter == GL_RGB_SCALE || parameter == GL_ALPHA_SCALE) {
            glTexEnvf(target, parameter, texture.tex_env_fvalue[entry]);
        } else if (parameter != 0) {
            glTexEnvf(target, parameter, static_cast<float>(texture.tex_env_ivalue[entry]));
        }
    }
}

}  // namespace

void SetTextureEnvironment(int blend, const Texture* source) {
    Set(GL_TEXTURE_ENV_MODE, GL_MODULATE);
    switch (static_cast<LayerBlend>(blend)) {
        case LayerBlend::kReplace: return Set(GL_TEXTURE_ENV_MODE, GL_REPLACE);
        case LayerBlend::kDecal: return Set(GL_TEXTURE_ENV_MODE, GL_DECAL);
        case LayerBlend::kModulate: return;
        case LayerBlend::kAdd: return Set(GL_TEXTURE_ENV_MODE, GL_ADD);
        case LayerBlend::kDot3: return Combine(GL_DOT3_RGB);
        case LayerBlend::kModulate2x: Combine(GL_MODULATE); return Set(GL_RGB_SCALE, 2);
        case LayerBlend::kBlend:
            SetConstant(GL_TEXTURE_ENV, 0);
            return Set(GL_TEXTURE_ENV_MODE, GL_BLEND);
        case LayerBlend::kSubtract:
            Combine(GL_SUBTRACT);
            Set(GL_SOURCE0_RGB, GL_PREVIOUS);
            return Set(GL_SOURCE1_RGB, GL_TEXTURE);
        case LayerBlend::kInterpolate:
            if (!source) return;
            Combine(GL_INTERPOLATE);
            return SetConstant(GL_TEXTURE_ENV, source->multitex_factor);
        case LayerBlend::kCustom:
            if (source) ApplyCustomEntries(*source);
            return;
    }
}

}  // namespace lumora::engine
