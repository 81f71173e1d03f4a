#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TBrush> CreateBrush(float red, float green, float blue) {
    return TBrush::CreateBrush(red, green, blue);
}

std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags, float u_scale,
                                  float v_scale) {
    return TBrush::LoadBrush(file, flags, u_scale, v_scale);
}

std::shared_ptr<TBrush> CopyBrush(Handle<TBrush> brush) { return brush->Copy(); }

void FreeBrush(Handle<TBrush> brush) { brush->FreeBrush(); }

void BrushColor(Handle<TBrush> brush, float red, float green, float blue) {
    brush->BrushColor(red, green, blue);
}

void BrushGLColor(Handle<TBrush> brush, float red, float green, float blue, float alpha) {
    brush->BrushGLColor(red, green, blue, alpha);
}

void BrushAlpha(Handle<TBrush> brush, float alpha) { brush->BrushAlpha(alpha); }

void BrushShininess(Handle<TBrush> brush, float shininess) { brush->BrushShininess(shininess); }

void BrushBlend(Handle<TBrush> brush, int blend) { brush->BrushBlend(blend); }

void BrushGLBlendFunc(Handle<TBrush> brush, int source, int destination) {
    brush->BrushGLBlendFunc(source, destination);
}

void BrushFX(Handle<TBrush> brush, int fx) { brush->BrushFX(fx); }

void BrushTexture(Handle<TBrush> brush, Handle<TTexture> texture, int frame, int index) {
    brush->BrushTexture(texture, frame, index);
}

std::shared_ptr<TTexture> GetBrushTexture(Handle<TBrush> brush, int index) {
    return brush->GetBrushTexture(index);
}

}  // namespace lumora
