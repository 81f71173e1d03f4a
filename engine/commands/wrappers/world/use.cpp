#include "engine/commands/wrappers/world/use.h"

#include <algorithm>
#include <array>

#include "engine/commands/entries/world_entries.h"
#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "engine/core/gl/gl.h"

namespace lumora {
namespace {

// The values of `Mesh_Loader`; the first two also of `Texture_Loader`.
constexpr int kWrapperLoader = 1;
constexpr int kEngineLoader = 2;
constexpr int kImporterOfFiles = 4;
constexpr int kImporterOfStreams = 8;

bool IsSwitch(int flag) { return flag == 0 || flag == 1; }

void SetFace(int slot, int target) {
    if (slot >= 0 && slot < TGlobal3D::kCubemapSlots) TGlobal3D::Cubemap_Face[slot] = target;
}

}  // namespace

void TUse::LibraryMeshes(int flag) {
    if (IsSwitch(flag)) TGlobal3D::Mesh_Loader = flag ? kEngineLoader : kWrapperLoader;
}

void TUse::AssimpStreamMeshes(int flag, int flags) {
    if (!IsSwitch(flag)) return;
    TGlobal3D::Mesh_Loader = flag ? kImporterOfStreams : kImporterOfFiles;
    TGlobal3D::Mesh_Flags = flags;
}

void TUse::MeshDebugLog(int flag) {
    if (!IsSwitch(flag)) return;
    TGlobal3D::Log_3DS = TGlobal3D::Log_B3D = TGlobal3D::Log_MD2 = flag;
    TGlobal3D::Log_Assimp = TGlobal3D::Log_OBJ = flag;
}

void TUse::MeshTransform(int flag) {
    if (IsSwitch(flag)) TGlobal3D::Mesh_Transform = flag;
}

void TUse::MeshTextureFlags(int flags) { TGlobal3D::Texture_Flags = flags; }

void TUse::Matrix3DS(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy,
                     float zz) {
    if (TGlobal3D::Matrix_3DS)
        TGlobal3D::Matrix_3DS->SetIdentity(xx, xy, xz, yx, yy, yz, zx, zy, zz);
}

void TUse::MatrixMD2(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy,
                     float zz) {
    if (TGlobal3D::Matrix_MD2)
        TGlobal3D::Matrix_MD2->SetIdentity(xx, xy, xz, yx, yy, yz, zx, zy, zz);
}

void TUse::LibraryTextures(int flag) {
    if (IsSwitch(flag)) TGlobal3D::Texture_Loader = flag ? kEngineLoader : kWrapperLoader;
}

void TUse::TextureFrames(int first, int second, int third, int fourth, int fifth, int sixth) {
    TextureFramesEntry(first, second, third, fourth, fifth, sixth);
    const std::array cells = {first, second, third, fourth, fifth, sixth};
    std::copy(cells.begin(), cells.end(), TGlobal3D::Cubemap_Frame.begin());
}

void TUse::TextureFaces(int negative_x, int positive_z, int positive_x, int negative_z,
                        int positive_y, int negative_y) {
    TextureFacesEntry(negative_x, positive_z, positive_x, negative_z, positive_y, negative_y);
    SetFace(negative_x, GL_TEXTURE_CUBE_MAP_NEGATIVE_X);
    SetFace(positive_z, GL_TEXTURE_CUBE_MAP_POSITIVE_Z);
    SetFace(positive_x, GL_TEXTURE_CUBE_MAP_POSITIVE_X);
    SetFace(negative_z, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z);
    SetFace(positive_y, GL_TEXTURE_CUBE_MAP_POSITIVE_Y);
    SetFace(negative_y, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y);
}

void TUse::CubemapFlip(int flag) {
    if (!IsSwitch(flag)) return;
    TGlobal3D::Flip_Cubemap = flag;
    CubemapFlipEntry(flag);
}

}  // namespace lumora
