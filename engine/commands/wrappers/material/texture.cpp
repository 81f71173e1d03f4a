#include "engine/commands/wrappers/material/texture.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/display/hardware_info.h"
#include "engine/commands/entries/texture_entries.h"
#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/scene/camera.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "platform/display/graphics.h"

namespace lumora {

template class ObjectWrapper<TTexture, engine::Texture>;

namespace {

bool NeedsFramebufferExtension() {
    constexpr float kFirstVersionWithout = 2.1f;
    return TGlobal3D::GL_Version < kFirstVersionWithout;
}

/// 0, which names no list, for any but the two texture lists.
int IdOf(const WrapperList& list) {
    if (list.Is(TTexture::tex_list)) return decltype(TTexture::tex_list)::kListId;
    return list.Is(TTexture::tex_list_all) ? decltype(TTexture::tex_list_all)::kListId : 0;
}

}  // namespace

std::shared_ptr<TTexture> TTexture::NewWrapper(engine::Texture& object) {
    if (dynamic_cast<engine::Material*>(&object)) return std::make_shared<TMaterial>();
    return std::make_shared<TTexture>();
}

void TTexture::InitFields() {
    Wrapper::InitFields();
    no_mipmaps[0] = CountMipmaps();
}

std::shared_ptr<TTexture> TTexture::NewTexture() { return CreateObject(NewTextureEntry()); }

std::shared_ptr<TTexture> TTexture::CreateTexture(int width, int height, int flags, int frames) {
    return CreateObject(CreateTextureEntry(width, height, flags, frames));
}

std::shared_ptr<TMaterial> TMaterial::LoadMaterial(const std::string& file, int flags,
                                                   int slice_width, int slice_height, int first,
                                                   int slice_count) {
    return CreateObject(
        LoadMaterialEntry(file, flags, slice_width, slice_height, first, slice_count));
}

void TTexture::FreeTexture() {
    const std::shared_ptr<TTexture> kept_until_return = GetObject(instance);
    FreeTextureEntry(instance);
    DestroyTextureEntry(
        instance);  // Still there if it was in no list, and then this wrapper's own.
}

void TTexture::TextureFilter(const std::string& text, int flags) {
    TextureFilterEntry(text, flags);
}

void TTexture::ClearTextureFilters() { ClearTextureFiltersEntry(); }

void TTexture::FilterFlags() { FilterFlagsEntry(instance); }

std::shared_ptr<TTexture> TTexture::TexInList() const {
    return GetObject(
        TexInListEntry(instance, TextureListEntry(instance, decltype(tex_list)::kListId)));
}

void TTexture::TextureListAdd(const WrapperList& list) {
    TextureListAddEntry(IdOf(list), instance);
}

void TTexture::TextureListRemove(const WrapperList& list) {
    TextureListRemoveEntry(IdOf(list), instance);
}

std::shared_ptr<TTexture> TTexture::GetBrushTexture(Handle<TBrush> brush, int index) {
    return brush->GetBrushTexture(index);
}

void TTexture::TextureFlags(int new_flags) { TextureFlagsEntry(instance, new_flags); }

void TTexture::TextureBlend(int mode) { TextureBlendEntry(instance, mode); }

void TTexture::TextureCoords(int set) { TextureCoordsEntry(instance, set); }

void TTexture::ScaleTexture(float u, float v) { ScaleTextureEntry(instance, u, v); }

void TTexture::PositionTexture(float u, float v) { PositionTextureEntry(instance, u, v); }

void TTexture::RotateTexture(float degrees) { RotateTextureEntry(instance, degrees); }

void TTexture::SetCubeFace(int face) { SetCubeFaceEntry(instance, face); }

void TTexture::SetCubeMode(int mode) { SetCubeModeEntry(instance, mode); }

void TTexture::TextureMultitex(float factor) { TextureMultitexEntry(instance, factor); }

void TTexture::TextureAnIsotropic(float level) { TextureAnIsotropicEntry(instance, level); }

void TTexture::GlobalAnIsotropic(float level) { *global_aniso = level; }

void TTexture::TextureGLTexEnvi(int target, int name, int value) {
    TextureGLTexEnviEntry(instance, target, name, value);
}

void TTexture::TextureGLTexEnvf(int target, int name, float value) {
    TextureGLTexEnvfEntry(instance, target, name, value);
}

void TTexture::AlphaDiscard(float value) {
    if (instance) discard = value;
}

int TTexture::TextureWidth() const { return TextureWidthEntry(instance); }

int TTexture::TextureHeight() const { return TextureHeightEntry(instance); }

std::string TTexture::TextureName() const { return TextureNameEntry(instance); }

int TTexture::CountMipmaps() const { return CountMipmapsEntry(instance); }

void TTexture::BufferToTex(const void* pixels, int frame) {
    BufferToTexEntry(instance, pixels, frame);
}

void TTexture::TexToBuffer(void* pixels, int frame) { TexToBufferEntry(instance, pixels, frame); }

void TTexture::BackBufferToTex(int frame, int unused, int fast) {
    platform::FlushGraphics();  // 2D drawing that is held back belongs in the picture.
    BackBufferToTexEntry(instance, frame, unused, fast);
}

void TTexture::CameraToTex(Handle<TCamera> camera, int frame) {
    if (NeedsFramebufferExtension()) return CameraToTexEXT(camera);
    CameraToTexEntry(instance, camera->object(), frame);
}

void TTexture::DepthBufferToTex(Handle<TCamera> camera) {
    if (NeedsFramebufferExtension()) return DepthBufferToTexEXT(camera);
    if (!camera.released()) DepthBufferToTexEntry(instance, camera->object());
}

// The engine calls the extension by itself on a driver that has nothing newer.

void TTexture::CameraToTexEXT(Handle<TCamera> camera, int frame) {
    if (!instance || !camera) return;
    TGlobal3D::camera_in_use = camera;
    CameraToTexEntry(instance, camera->object(), frame, THardwareInfo::DepthStencil);
}

void TTexture::DepthBufferToTexEXT(Handle<TCamera> camera, int /*frame*/) {
    if (!instance || camera.released()) return;
    if (camera) TGlobal3D::camera_in_use = camera;
    DepthBufferToTexEntry(instance, camera->object());
}

}  // namespace lumora
