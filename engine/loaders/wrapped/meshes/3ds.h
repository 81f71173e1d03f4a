#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/commands/binding/handle.h"
#include "engine/loaders/formats/3ds/3ds_chunk_ids.h"
#include "platform/io/stream.h"

namespace lumora {

class TEntity;
class TMesh;

/// Reads 3DS models as wrappers, one mesh for each material face list of an object, under a root
/// mesh named "ROOT". Texture files are looked for beside the model.
class T3DS {
public:
    // The chunks that this reader knows.
    static constexpr std::uint16_t M3D_3DS_M3DVERSION = formats::CHUNK_M3DVERSION;
    static constexpr std::uint16_t M3D_3DS_RGB3F = formats::CHUNK_RGB3F;
    static constexpr std::uint16_t M3D_3DS_RGB3B = formats::CHUNK_RGB3B;
    static constexpr std::uint16_t M3D_3DS_RGBGAMMA3B = formats::CHUNK_RGBGAMMA3B;
    static constexpr std::uint16_t M3D_3DS_RGBGAMMA3F = formats::CHUNK_RGBGAMMA3F;
    static constexpr std::uint16_t M3D_3DS_PERCENTI = formats::CHUNK_PERCENTI;
    static constexpr std::uint16_t M3D_3DS_PERCENTF = formats::CHUNK_PERCENTF;
    static constexpr std::uint16_t M3D_3DS_MAIN = formats::CHUNK_MAIN;
    static constexpr std::uint16_t M3D_3DS_3DEDITOR = formats::CHUNK_3DEDITOR;
    static constexpr std::uint16_t M3D_3DS_OBJECTBLOCK = formats::CHUNK_OBJECTBLOCK;
    static constexpr std::uint16_t M3D_3DS_TRIMESH = formats::CHUNK_TRIMESH;
    static constexpr std::uint16_t M3D_3DS_VERTEXLIST = formats::CHUNK_VERTEXLIST;
    static constexpr std::uint16_t M3D_3DS_FACELIST = formats::CHUNK_FACELIST;
    static constexpr std::uint16_t M3D_3DS_FACEMATLIST = formats::CHUNK_FACEMATLIST;
    static constexpr std::uint16_t M3D_3DS_TEXCOORDS = formats::CHUNK_MAPLIST;
    static constexpr std::uint16_t M3D_3DS_TRANSMATRIX = formats::CHUNK_TRANSMATRIX;
    static constexpr std::uint16_t M3D_3DS_BrushBLOCK = formats::CHUNK_MATBLOCK;
    static constexpr std::uint16_t M3D_3DS_BrushNAME = formats::CHUNK_MATNAME;
    static constexpr std::uint16_t M3D_3DS_BrushAMBIENT = formats::CHUNK_AMBIENT;
    static constexpr std::uint16_t M3D_3DS_BrushDIFFUSE = formats::CHUNK_DIFFUSE;
    static constexpr std::uint16_t M3D_3DS_BrushSPECULAR = formats::CHUNK_SPECULAR;
    static constexpr std::uint16_t M3D_3DS_BrushSHININESS = formats::CHUNK_SHININESS;
    static constexpr std::uint16_t M3D_3DS_TEXTUREMAP1 = formats::CHUNK_TEXTUREMAP1;
    static constexpr std::uint16_t M3D_3DS_TEXTUREMAP2 = formats::CHUNK_TEXTUREMAP2;
    static constexpr std::uint16_t M3D_3DS_MAPFILENAME = formats::CHUNK_MAPFILENAME;
    static constexpr std::uint16_t M3D_3DS_MAPVSCALE = formats::CHUNK_MAPVSCALE;
    static constexpr std::uint16_t M3D_3DS_MAPUSCALE = formats::CHUNK_MAPUSCALE;
    static constexpr std::uint16_t M3D_3DS_MAPUOFFSET = formats::CHUNK_MAPUOFFSET;
    static constexpr std::uint16_t M3D_3DS_MAPVOFFSET = formats::CHUNK_MAPVOFFSET;
    static constexpr std::uint16_t M3D_3DS_MAPROTATION = formats::CHUNK_MAPROTATION;

    /// Null, with a line on the debug log, when the URL does not open or is no 3DS file.
    static std::shared_ptr<TMesh> Load3DS(const std::string& url, Handle<TEntity> parent,
                                          int flags = -1);
    /// The root, or null for a file whose main chunk is not as long as the file. A file cut short
    /// raises the stream's exception; nothing stays behind then. `flags` are those of the
    /// textures, or -1 for `TGlobal3D::Texture_Flags`.
    static std::shared_ptr<TMesh> Load3DSFromStream(platform::TStream& stream,
                                                    const std::string& url, Handle<TEntity> parent,
                                                    int flags = -1);
};

/// Reads 3DS models as wrappers, one mesh with one surface for each object, painted with the
/// material of its last face list; dummy nodes of the keyframer become empty meshes.
class T3DS2 {
public:
    static std::shared_ptr<TMesh> LoadAnim3DS(const std::string& url, Handle<TEntity> parent,
                                              int flags = -1);
    /// As `T3DS::Load3DSFromStream`.
    static std::shared_ptr<TMesh> LoadAnim3DSFromStream(platform::TStream& stream,
                                                        const std::string& url,
                                                        Handle<TEntity> parent, int flags = -1);
};

/// A chunk's header: its id, its length with the header, and where it ends in the stream.
struct TChunk {
    int id = 0;
    int size = 0;
    int endchunk = 0;

    static TChunk Create(int id, int size, int endchunk) { return {id, size, endchunk}; }
};

/// The position, rotation (angle, then axis) and scale of a keyframer key; each empty when the
/// key has none.
struct TAnimKey {
    std::vector<float> pos, rot, size;

    static TAnimKey Create(std::vector<float> pos, std::vector<float> rot, std::vector<float> size);
    /// At the origin, unturned, of scale 1.
    static TAnimKey Empty();
    /// Keys are not interpolated: the result holds no values.
    TAnimKey Interpolate(const TAnimKey& key, float t) const;
};

}  // namespace lumora
