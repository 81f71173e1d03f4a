#pragma once

namespace lumora {

/// Sets the loader switches of `TGlobal3D`; see commands.h. A `flag` other than 0 and 1 is ignored.
class TUse {
public:
    static void LibraryMeshes(int flag);
    static void AssimpStreamMeshes(int flag, int flags = -1);
    static void MeshDebugLog(int flag);
    static void MeshTransform(int flag);
    static void MeshTextureFlags(int flags);
    static void Matrix3DS(float xx, float xy, float xz, float yx, float yy, float yz, float zx,
                          float zy, float zz);
    static void MatrixMD2(float xx, float xy, float xz, float yx, float yy, float yz, float zx,
                          float zy, float zz);
    static void LibraryTextures(int flag);
    static void TextureFrames(int first, int second, int third, int fourth, int fifth, int sixth);
    static void TextureFaces(int negative_x, int positive_z, int positive_x, int negative_z,
                             int positive_y, int negative_y);
    static void CubemapFlip(int flag);
};

}  // namespace lumora
