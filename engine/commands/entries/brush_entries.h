#pragma once

#include <string>

#include "engine/core/base/flags.h"
#include "engine/core/scene/brush.h"
#include "engine/geometry/texture/texture.h"

namespace lumora {

inline engine::Brush* CreateBrushEntry(float red, float green, float blue) {
    return engine::Brush::CreateBrush(red, green, blue);
}

inline engine::Brush* LoadBrushEntry(const std::string& file, int flags, float u_scale,
                                     float v_scale) {
    return engine::Brush::LoadBrush(file, flags, u_scale, v_scale);
}

inline engine::Brush* BrushCopyEntry(engine::Brush* brush) {
    return brush ? brush->Copy() : nullptr;
}

inline void FreeBrushEntry(engine::Brush* brush) {
    if (brush) brush->FreeBrush();
}

inline int CompareBrushesEntry(engine::Brush* a, engine::Brush* b) {
    return engine::Brush::CompareBrushes(a, b);
}

inline void BrushColorEntry(engine::Brush* brush, float red, float green, float blue) {
    if (brush) brush->BrushColor(red, green, blue);
}

/// All four run from 0 to 1.
inline void BrushGLColorEntry(engine::Brush* brush, float red, float green, float blue,
                              float alpha) {
    if (!brush) return;
    brush->red = red;
    brush->green = green;
    brush->blue = blue;
    brush->alpha = alpha;
}

inline void BrushAlphaEntry(engine::Brush* brush, float alpha) {
    if (brush) brush->BrushAlpha(alpha);
}

inline void BrushShininessEntry(engine::Brush* brush, float shininess) {
    if (brush) brush->BrushShininess(shininess);
}

inline void BrushBlendEntry(engine::Brush* brush, int blend) {
    if (brush) brush->BrushBlend(blend);
}

inline void BrushGLBlendFuncEntry(engine::Brush* brush, int source, int destination) {
    if (brush) brush->BrushGLBlendFunc(source, destination);
}

inline void BrushFXEntry(engine::Brush* brush, int fx) {
    if (brush) brush->BrushFX(fx);
}

inline void BrushTextureEntry(engine::Brush* brush, engine::Texture* texture, int frame,
                              int index) {
    if (brush && texture) brush->BrushTexture(*texture, frame, index);
}

inline engine::Texture* GetBrushTextureEntry(engine::Brush* brush, int index) {
    return brush ? brush->GetBrushTexture(index) : nullptr;
}

}  // namespace lumora
