#include "engine/commands/wrappers/material/brush.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/brush_entries.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

template class ObjectWrapper<TBrush, engine::Brush>;

void TBrush::InitFields() {
    Wrapper::InitFields();
    for (int slot = 0; slot < kTextureSlots; ++slot)
        TTexture::CreateObject(GetBrushTextureEntry(instance, slot));
}

std::shared_ptr<TBrush> TBrush::CreateBrush(float red, float green, float blue) {
    return CreateObject(CreateBrushEntry(red, green, blue));
}

std::shared_ptr<TBrush> TBrush::LoadBrush(const std::string& file, int flags, float u_scale,
                                          float v_scale) {
    return CreateObject(LoadBrushEntry(file, flags, u_scale, v_scale));
}

std::shared_ptr<TBrush> TBrush::GetEntityBrush(Handle<TEntity> entity) {
    return entity->GetEntityBrush();
}

std::shared_ptr<TBrush> TBrush::GetSurfaceBrush(Handle<TSurface> surface) {
    return surface->GetSurfaceBrush();
}

std::shared_ptr<TBrush> TBrush::Copy() const { return CreateObject(BrushCopyEntry(instance)); }

void TBrush::FreeBrush() { FreeBrushEntry(instance); }

void TBrush::FreeBrushTextures() {
    for (int slot = 0; slot < kTextureSlots; ++slot) Handle<TTexture>(tex[slot])->FreeTexture();
}

int TBrush::CompareBrushes(Handle<TBrush> a, Handle<TBrush> b) {
    return a.released() || b.released() ? 0 : CompareBrushesEntry(a->instance, b->instance);
}

void TBrush::BrushColor(float r, float g, float b) { BrushColorEntry(instance, r, g, b); }

void TBrush::BrushGLColor(float r, float g, float b, float a) {
    BrushGLColorEntry(instance, r, g, b, a);
}

void TBrush::BrushAlpha(float value) { BrushAlphaEntry(instance, value); }

void TBrush::BrushShininess(float value) { BrushShininessEntry(instance, value); }

void TBrush::BrushBlend(int mode) { BrushBlendEntry(instance, mode); }

void TBrush::BrushGLBlendFunc(int source, int destination) {
    BrushGLBlendFuncEntry(instance, source, destination);
}

void TBrush::BrushFX(int flags) { BrushFXEntry(instance, flags); }

void TBrush::BrushTexture(Handle<TTexture> texture, int frame, int index) {
    BrushTextureEntry(instance, texture->instance, frame, index);
}

std::shared_ptr<TTexture> TBrush::GetBrushTexture(int index) const {
    return TTexture::GetObject(GetBrushTextureEntry(instance, index));
}

}  // namespace lumora
