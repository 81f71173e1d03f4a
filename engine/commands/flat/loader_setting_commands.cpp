#include "engine/commands/commands.h"

namespace lumora {

void LibraryMeshes(int flag) { TUse::LibraryMeshes(flag); }

void AssimpStreamMeshes(int flag, int flags) { TUse::AssimpStreamMeshes(flag, flags); }

void MeshDebugLog(int flag) { TUse::MeshDebugLog(flag); }

void MeshTransform(int flag) { TUse::MeshTransform(flag); }

void MeshTextureFlags(int flags) { TUse::MeshTextureFlags(flags); }

void Matrix3DS(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy,
               float zz) {
    TUse::Matrix3DS(xx, xy, xz, yx, yy, yz, zx, zy, zz);
}

void MatrixMD2(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy,
               float zz) {
    TUse::MatrixMD2(xx, xy, xz, yx, yy, yz, zx, zy, zz);
}

void LibraryTextures(int flag) { TUse::LibraryTextures(flag); }

void TextureFrames(int first, int second, int third, int fourth, int fifth, int sixth) {
    TUse::TextureFrames(first, second, third, fourth, fifth, sixth);
}

void TextureFaces(int negative_x, int positive_z, int positive_x, int negative_z, int positive_y,
                  int negative_y) {
    TUse::TextureFaces(negative_x, positive_z, positive_x, negative_z, positive_y, negative_y);
}

void CubemapFlip(int flag) { TUse::CubemapFlip(flag); }

}  // namespace lumora
