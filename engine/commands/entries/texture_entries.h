#pragma once

#include <cstdint>
#include <string>

#include "engine/core/scene/camera.h"
#include "engine/geometry/dds/dds.h"
#include "engine/geometry/texture/material.h"
#include "engine/geometry/texture/rgba_image.h"
#include "engine/geometry/texture/texture.h"

namespace lumora {

// ---- Making and freeing ----

inline engine::Texture* NewTextureEntry() { return engine::Texture::NewTexture(); }

inline engine::Texture* CreateTextureEntry(int width, int height, int flags, int /*frames*/) {
    return engine::Texture::CreateTexture(width, height, flags);
}

inline engine::Texture* LoadTextureEntry(const std::string& file, int flags,
                                         engine::Texture* texture) {
    return engine::Texture::LoadTexture(file, flags, texture);
}

inline engine::Texture* LoadAnimTextureEntry(const std::string& file, int flags, int frame_width,
                                             int frame_height, int first_frame, int frame_count,
                                             engine::Texture* texture) {
    return engine::Texture::LoadAnimTexture(file, flags, frame_width, frame_height, first_frame,
                                            frame_count, texture);
}

inline engine::Texture* LoadMaterialEntry(const std::string& file, int flags, int slice_width,
                                          int slice_height, int first, int slice_count) {
    return engine::Material::LoadMaterial(file, flags, slice_width, slice_height, first,
                                          slice_count);
}

inline engine::Texture* TextureCopyEntry(engine::Texture* texture, int flags) {
    return texture ? texture->Copy(flags) : nullptr;
}

/// Spares a texture that is in no list.
inline void FreeTextureEntry(engine::Texture* texture) {
    if (texture) texture->FreeTexture();
}

/// For the owner of a texture that is in no list.
inline void DestroyTextureEntry(engine::Texture* texture) {
    if (texture) engine::Texture::store.Free(*texture);
}

// ---- The steps of a load; see `engine::Texture`. ----

inline engine::Texture* TextureReuseEntry(const std::string& path, int flags,
                                          const engine::TextureCut& cut, engine::Texture* texture) {
    return engine::Texture::Reuse(path, flags, cut, texture);
}

inline bool TextureTakeImageEntry(engine::Texture* texture, const std::string& path, int flags,
                                  const engine::TextureImage& image, const engine::TextureCut& cut,
                                  const engine::TextureRoad& road) {
    return texture && texture->TakeImage(path, flags, image, cut, road);
}

inline void TextureCopySettingsEntry(engine::Texture* texture, engine::Texture* source) {
    if (texture && source) texture->CopySettings(*source);
}

inline engine::TextureCut TextureCutEntry(engine::Texture* texture) {
    return texture ? texture->cut() : engine::TextureCut{};
}

// ---- Filters ----

inline void TextureFilterEntry(const std::string& text, int flags) {
    engine::Texture::TextureFilter(text, flags);
}

inline void ClearTextureFiltersEntry() { engine::Texture::ClearTextureFilters(); }

inline void FilterFlagsEntry(engine::Texture* texture) {
    if (texture) texture->FilterFlags();
}

inline engine::Texture* TexInListEntry(engine::Texture* texture,
                                       const engine::Registry<engine::Texture>* list) {
    return texture && list ? texture->TexInList(*list) : nullptr;
}

// ---- Settings ----

/// All but the cube-map flag: whether a texture is a cube map was settled when it was made, and
/// GL binds it as that from then on.
inline void TextureFlagsEntry(engine::Texture* texture, int flags) {
    constexpr int kCubeMap = engine::Bits(engine::TextureFlag::kCubeMap);
    if (texture) texture->flags = (flags & ~kCubeMap) | (texture->flags & kCubeMap);
}

inline void TextureBlendEntry(engine::Texture* texture, int blend) {
    if (texture) texture->TextureBlend(blend);
}

inline void TextureCoordsEntry(engine::Texture* texture, int set) {
    if (texture) texture->TextureCoords(set);
}

inline void ScaleTextureEntry(engine::Texture* texture, float u, float v) {
    if (texture) texture->ScaleTexture(u, v);
}

inline void PositionTextureEntry(engine::Texture* texture, float u, float v) {
    if (texture) texture->PositionTexture(u, v);
}

inline void RotateTextureEntry(engine::Texture* texture, float angle) {
    if (texture) texture->RotateTexture(angle);
}

inline void SetCubeFaceEntry(engine::Texture* texture, int face) {
    if (texture) texture->cube_face = face;
}

inline void SetCubeModeEntry(engine::Texture* texture, int mode) {
    if (texture) texture->cube_mode = mode;
}

inline void TextureAnIsotropicEntry(engine::Texture* texture, float level) {
    if (texture) texture->TextureAnIsotropic(level);
}

inline void TextureMultitexEntry(engine::Texture* texture, float factor) {
    if (texture) texture->TextureMultitex(factor);
}

inline void TextureGLTexEnviEntry(engine::Texture* texture, int target, int name, int value) {
    if (texture) texture->TextureGLTexEnvi(target, name, value);
}

inline void TextureGLTexEnvfEntry(engine::Texture* texture, int target, int name, float value) {
    if (texture) texture->TextureGLTexEnvf(target, name, value);
}

inline int TextureWidthEntry(engine::Texture* texture) { return texture ? texture->width : 0; }

inline int TextureHeightEntry(engine::Texture* texture) { return texture ? texture->height : 0; }

inline const char* TextureNameEntry(engine::Texture* texture) {
    return texture ? texture->file.c_str() : "";
}

inline int CountMipmapsEntry(engine::Texture* texture) {
    return texture ? engine::DDS::MipmapCount(texture->width, texture->height) : 0;
}

// ---- Transfers ----

inline void BufferToTexEntry(engine::Texture* texture, const void* pixels, int /*frame*/) {
    if (texture) texture->BufferToTex(static_cast<const std::uint8_t*>(pixels));
}

inline void TexToBufferEntry(engine::Texture* texture, void* pixels, int /*frame*/) {
    if (texture) texture->TexToBuffer(static_cast<std::uint8_t*>(pixels));
}

inline void BackBufferToTexEntry(engine::Texture* texture, int /*frame*/, int /*unused*/,
                                 int fast) {
    if (texture) texture->BackBufferToTex(fast != 0);
}

inline void CameraToTexEntry(engine::Texture* texture, engine::Camera* camera, int /*frame*/,
                             int with_stencil = 1) {
    using Stencil = engine::Texture::Stencil;
    if (texture && camera)
        texture->CameraToTex(*camera, with_stencil ? Stencil::kWith : Stencil::kWithout);
}

inline void DepthBufferToTexEntry(engine::Texture* texture, engine::Camera* camera) {
    if (texture) texture->DepthBufferToTex(camera);
}

inline void CopyImageRectEntry(const void* source, int source_width, int source_height, int x,
                               int y, void* destination, int width, int height, int bytes_per_pixel,
                               int flip) {
    engine::CopyPixelRect(static_cast<const std::uint8_t*>(source), source_width, source_height, x,
                          y, static_cast<std::uint8_t*>(destination), width, height,
                          bytes_per_pixel, flip != 0);
}

}  // namespace lumora
