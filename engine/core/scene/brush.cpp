#include "engine/core/scene/brush.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/base/color.h"
#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/geometry/texture/texture.h"

namespace lumora::engine {
namespace {

static_assert(Brush::kGlSrcAlpha == GL_SRC_ALPHA);
static_assert(Brush::kGlOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA);

bool IsSlot(int index) { return index >= 0 && index < Brush::kTextureSlots; }

unsigned FrameName(const Texture& texture, int frame) {
    const int frames = std::min(texture.no_frames, static_cast<int>(texture.frames.size()));
    return frames > 1 ? texture.frames[std::clamp(frame, 0, frames - 1)] : texture.texture;
}

auto PlainSettings(const Brush& b) {
    return std::tie(b.no_texs, b.red, b.green, b.blue, b.alpha, b.shine, b.blend, b.fx);
}

bool SameLayer(const Texture* a, const Texture* b) {
    if (!a || !b) return a == b;
    return a->texture == b->texture && a->blend == b->blend && a->coords == b->coords;
}

}  // namespace

Brush* Brush::CreateBrush(float r, float g, float b) {
    Brush* const brush = Brush().Copy();
    brush->BrushColor(r, g, b);
    return brush;
}

Brush* Brush::LoadBrush(const std::string& file, int flags, float u_scale, float v_scale) {
    Texture* const texture = Texture::LoadTexture(file, flags);
    if (!texture) return nullptr;
    texture->u_scale = u_scale;
    texture->v_scale = v_scale;
    Brush* const brush = CreateBrush();
    brush->BrushTexture(*texture);
    return brush;
}

Brush* Brush::Copy() const {
    Brush* const copy = store_.Make(*this);
    brush_list.Append(*copy);
    return copy;
}

void Brush::FreeBrush() { store_.Free(*this); }

int Brush::CompareBrushes(const Brush* a, const Brush* b) {
    if (!a || !b) return a == b;
    return PlainSettings(*a) == PlainSettings(*b) &&
           std::equal(a->tex.begin(), a->tex.end(), b->tex.begin(), SameLayer);
}

void Brush::BrushColor(float r, float g, float b) {
    red = UnitColor(r);
    green = UnitColor(g);
    blue = UnitColor(b);
}

void Brush::BrushTexture(Texture& texture, int frame, int index) {
    if (!IsSlot(index)) return;
    tex[index] = &texture;
    cache_frame[index] = static_cast<int>(FrameName(texture, frame));
    no_texs = std::max(no_texs, index + 1);
}

Texture* Brush::GetBrushTexture(int index) const {
    return IsSlot(index) ? tex[index].get() : nullptr;
}

namespace {

/// The factors that `glBlendFunc` takes for both sides.
constexpr std::array kBlendFactors = {
    GL_ZERO,           GL_ONE,
    GL_SRC_COLOR,      GL_ONE_MINUS_SRC_COLOR,
    GL_DST_COLOR,      GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA,      GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA,      GL_ONE_MINUS_DST_ALPHA,
    GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_COLOR,
    GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA,
};

bool IsBlendFactor(int factor) {
    return std::find(kBlendFactors.begin(), kBlendFactors.end(), factor) != kBlendFactors.end();
}

}  // namespace

void Brush::BrushGLBlendFunc(int source, int destination) {
    const bool known =
        (IsBlendFactor(source) || source == GL_SRC_ALPHA_SATURATE) && IsBlendFactor(destination);
    if (!known) return;
    gl_blend_src = source;
    gl_blend_dst = destination;
    BrushBlend(Bits(Blend::kCustom));
}

void Brush::AssignKeepingBlendFactors(const Brush& other) {
    const int source_factor = gl_blend_src;
    const int destination_factor = gl_blend_dst;
    *this = other;
    gl_blend_src = source_factor;
    gl_blend_dst = destination_factor;
}

bool Brush::IsSeeThrough() const {
    const bool blends = alpha < 1 || Is(blend, Blend::kMultiply) || Is(blend, Blend::kAdd) ||
                        Has(fx, Fx::kSeeThrough);
    if (!blends) return false;
    // A first layer that replaces the colour replaces the alpha too.
    const Texture* const first_layer = tex[0];
    return !first_layer || first_layer->blend != 0;
}

}  // namespace lumora::engine
