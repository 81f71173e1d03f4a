#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loaders/formats/byte_reader.h"
#include "engine/loaders/formats/model_data.h"

namespace lumora::formats {

inline constexpr int kMD2Version = 8;

/// The header's numbers, as written.
struct MD2Header {
    int version = 0;
    int skinwidth = 0, skinheight = 0;
    int framesize = 0;
    int num_skins = 0, num_vertices = 0, num_st = 0, num_tris = 0, num_glcmds = 0, num_frames = 0;
    int offset_skins = 0, offset_st = 0, offset_tris = 0, offset_frames = 0;
    int offset_glcmds = 0, offset_end = 0;
};

/// A position, scaled and translated by its frame.
struct TMD2Vertex {
    float x = 0, y = 0, z = 0;
    std::uint8_t normalindex = 0;  ///< Indexes `kMD2Normals`.
};

/// The corners in the file's order: clockwise, seen from outside.
struct TMD2Triangle {
    std::uint16_t v0 = 0, v1 = 0, v2 = 0;  ///< Index each frame's `verts`, and `tex_coords`.
    std::uint16_t t0 = 0, t1 = 0, t2 = 0;  ///< As written; already applied to the vertices.
};

/// Divided by the skin's size; 0 on an axis whose size is 0.
struct TMD2TexCoords {
    float u = 0, v = 0;
};

struct TMD2Frame {
    std::string name;  ///< Trimmed.
    float sx = 0, sy = 0, sz = 0;
    float tx = 0, ty = 0, tz = 0;
    std::vector<TMD2Vertex> verts;
};

/// The content of an MD2 file. The vertices are the file's, followed by a copy for every further
/// pair of texture coordinates that one of them is used with, so that seams stay sharp.
struct MD2File {
    /// `kWrongFormat` without the magic; `kCutShort` when a list reaches beyond the file;
    /// `kRefused` without frames or with too many vertices. The lists are filled only with `kOk`.
    ParseStatus status = ParseStatus::kOk;
    /// Filled as far as the file goes. Its version is left for the reader to judge.
    MD2Header header;
    std::vector<TMD2TexCoords> tex_coords;  ///< One for each vertex.
    std::vector<TMD2Triangle> triangles;    ///< Without those that name no vertex.
    std::vector<TMD2Frame> frames;
};

/// How the 16-bit skin positions are understood.
enum class MD2SkinPositions { kSigned, kUnsigned };

/// Parses a whole file, magic included.
MD2File ParseMD2File(ByteSpan bytes, MD2SkinPositions positions = MD2SkinPositions::kSigned);

}  // namespace lumora::formats
