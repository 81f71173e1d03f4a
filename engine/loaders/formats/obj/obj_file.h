#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/loaders/formats/byte_reader.h"
#include "engine/loaders/formats/model_data.h"

namespace lumora::formats {

/// A "v" line. The colour runs from 0 to 255 and is white when the line has none.
struct TObjVertex {
    float x = 0, y = 0, z = 0;
    float r = kFullIntensity, g = kFullIntensity, b = kFullIntensity;
};

/// A "vt" line; v is not flipped.
struct TObjTexCoord {
    float u = 0, v = 0, w = 0;
};

/// A "vn" line.
struct TObjNormal {
    float nx = 0, ny = 0, nz = 0;
};

/// A face corner: the numbers of its vertex, texture coordinates and normal. They count from 1,
/// with relative numbers resolved; `ti` and `ni` are 0 when the corner has none.
struct TFaceData {
    std::uint32_t vi = 0, ti = 0, ni = 0;

    bool operator==(const TFaceData&) const = default;
};

/// Something that a reader acts on, in the order of the file.
struct ObjStatement {
    enum class Kind {
        kComment,          ///< `text` is the whole line.
        kObjectName,       ///< "o"
        kMaterialLibrary,  ///< "mtllib"
        kUseMaterial,      ///< "usemtl"
        /// A vertex block opens: at the first vertex line, or the first after a face, or at a
        /// "usemtl" line before all vertices. One comes before any `kUseMaterial` or `kFaces`.
        kVertexBlock,
        kFaces,  ///< A run of face lines; `ObjFile::CornersOf` gives their triangles.
    };

    Kind kind = Kind::kComment;
    std::string text;              ///< The name after the keyword.
    std::size_t vertex_count = 0;  ///< The vertices read before this statement.
    std::size_t first_corner = 0;
    std::size_t corner_count = 0;
};

/// The content of an OBJ file. Entry 0 of the three value lists is a placeholder with default
/// values, so that a corner's numbers index them directly.
struct ObjFile {
    std::vector<TObjVertex> vertices{1};
    std::vector<TObjTexCoord> tex_coords{1};
    std::vector<TObjNormal> normals{1};
    /// Three to a triangle: every face as a fan around its first corner, in the file's order.
    std::vector<TFaceData> corners;
    std::vector<ObjStatement> statements;
    /// Includes faces of fewer than three corners, but not those skipped for a bad vertex number.
    std::size_t face_count = 0;

    std::span<const TFaceData> CornersOf(const ObjStatement& faces) const {
        return std::span(corners).subspan(faces.first_corner, faces.corner_count);
    }
};

/// Never fails: lines that it does not know are ignored, and missing numbers are 0.
ObjFile ParseObjFile(ByteSpan bytes);

/// Fills a buffer with the next bytes of a file and gives how many; 0 only at its end.
using ReadSome = std::function<std::size_t(std::uint8_t* buffer, std::size_t count)>;

/// As `ParseObjFile`, reading the file a piece at a time into a buffer of `piece_size` bytes
/// (more only for a longer line), so that a large file needs no buffer of its size.
/// `file_size`, the size when known, makes room for the corners at once.
ObjFile ReadObjFile(const ReadSome& read, std::size_t file_size, std::size_t piece_size);

}  // namespace lumora::formats
