#include "engine/commands/commands.h"
#include "engine/commands/entries/texture_entries.h"

namespace lumora {

std::shared_ptr<TTexture> LoadTexture(const std::string& file, int flags, Handle<TTexture> into) {
    return TTexture::LoadTexture(file, flags, into);
}

std::shared_ptr<TTexture> LoadAnimTexture(const std::string& file, int flags, int frame_width,
                                          int frame_height, int first_frame, int frame_count,
                                          Handle<TTexture> into) {
    return TTexture::LoadAnimTexture(file, flags, frame_width, frame_height, first_frame,
                                     frame_count, into);
}

std::shared_ptr<TMaterial> LoadMaterial(const std::string& file, int flags, int slice_width,
                                        int slice_height, int first, int slice_count) {
    return TMaterial::LoadMaterial(file, flags, slice_width, slice_height, first, slice_count);
}

std::shared_ptr<TTexture> CreateTexture(int width, int height, int flags, int frames) {
    return TTexture::CreateTexture(width, height, flags, frames);
}

std::shared_ptr<TTexture> NewTexture() { return TTexture::NewTexture(); }

std::shared_ptr<TTexture> CopyTexture(Handle<TTexture> texture, int flags) {
    return texture->Copy(flags);
}

void FreeTexture(Handle<TTexture> texture) { texture->FreeTexture(); }

void TextureFilter(const std::string& text, int flags) { TTexture::TextureFilter(text, flags); }

void ClearTextureFilters() { TTexture::ClearTextureFilters(); }

void TextureFlags(Handle<TTexture> texture, int flags) { texture->TextureFlags(flags); }

void TextureBlend(Handle<TTexture> texture, int blend) { texture->TextureBlend(blend); }

void TextureMultitex(Handle<TTexture> texture, float factor) { texture->TextureMultitex(factor); }

void TextureGLTexEnvi(Handle<TTexture> texture, int target, int name, int value) {
    texture->TextureGLTexEnvi(target, name, value);
}

void TextureGLTexEnvf(Handle<TTexture> texture, int target, int name, float value) {
    texture->TextureGLTexEnvf(target, name, value);
}

void TextureCoords(Handle<TTexture> texture, int set) { texture->TextureCoords(set); }

void ScaleTexture(Handle<TTexture> texture, float u, float v) { texture->ScaleTexture(u, v); }

void PositionTexture(Handle<TTexture> texture, float u, float v) { texture->PositionTexture(u, v); }

void RotateTexture(Handle<TTexture> texture, float angle) { texture->RotateTexture(angle); }

void SetCubeMode(Handle<TTexture> texture, int mode) { texture->SetCubeMode(mode); }

void TextureAnIsotropic(Handle<TTexture> texture, float level) {
    texture->TextureAnIsotropic(level);
}

void GlobalAnIsotropic(float level) { TTexture::GlobalAnIsotropic(level); }

int TextureWidth(Handle<TTexture> texture) { return texture->TextureWidth(); }

int TextureHeight(Handle<TTexture> texture) { return texture->TextureHeight(); }

int CountMipmaps(Handle<TTexture> texture) { return texture->CountMipmaps(); }

std::string TextureName(Handle<TTexture> texture) { return texture->TextureName(); }

void BufferToTex(Handle<TTexture> texture, const void* pixels, int frame) {
    texture->BufferToTex(pixels, frame);
}

void TexToBuffer(Handle<TTexture> texture, void* pixels, int frame) {
    texture->TexToBuffer(pixels, frame);
}

void BackBufferToTex(Handle<TTexture> texture, int frame, int unused, int fast) {
    texture->BackBufferToTex(frame, unused, fast);
}

void CameraToTex(Handle<TTexture> texture, Handle<TCamera> camera, int frame) {
    texture->CameraToTex(camera, frame);
}

void DepthBufferToTex(Handle<TTexture> texture, Handle<TCamera> camera) {
    texture->DepthBufferToTex(camera);
}

void SetCubeFace(Handle<TTexture> texture, int face) { texture->SetCubeFace(face); }

void CopyImageRect(int x, int y, int source_width, int source_height, int width, int height,
                   const void* source, void* destination, int bytes_per_pixel, int flip) {
    CopyImageRectEntry(source, source_width, source_height, x, y, destination, width, height,
                       bytes_per_pixel, flip);
}

}  // namespace lumora
