#include "engine/loaders/formats/md2/md2_file.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/loaders/formats/finite_floats.h"
#include "engine/loaders/formats/md2/md2_normals.h"
#include "engine/loaders/formats/text_tokenizer.h"
#include "engine/loaders/formats/vertex_splitter.h"

namespace lumora::formats {
namespace {

using SeamSplitter = VertexSplitter<Float2>;

constexpr std::string_view kMagic = "IDP2";
constexpr std::size_t kTexCoordSize = 4;
constexpr std::size_t kTriangleSize = 12;
constexpr std::size_t kVertexSize = 4;
constexpr std::size_t kFrameNameSize = 16;
constexpr std::size_t kFrameHeaderSize = 6 * sizeof(float) + kFrameNameSize;
/// Seam copies repeat in every frame at no cost to the file. No real model comes near this many
/// vertices, over all frames, for each byte of its size.
constexpr std::size_t kMaxVerticesPerByte = 8;

void ReadHeader(ByteReader& reader, MD2Header& h) {
    reader.Skip(kMagic.size());
    for (int* field :
         {&h.version, &h.skinwidth, &h.skinheight, &h.framesize, &h.num_skins, &h.num_vertices,
          &h.num_st, &h.num_tris, &h.num_glcmds, &h.num_frames, &h.offset_skins, &h.offset_st,
          &h.offset_tris, &h.offset_frames, &h.offset_glcmds, &h.offset_end}) {
        *field = reader.ReadI32();
    }
}

/// Moves to a list and gives its checked count. The offset of an empty list means nothing.
std::size_t SeekList(ByteReader& reader, int offset, int count, std::size_t record_size) {
    if (count != 0) reader.Seek(static_cast<std::uint32_t>(offset));
    return reader.CheckCount(count, record_size);
}

std::vector<Float2> ReadTexCoords(ByteReader& reader, const MD2Header& header,
                                  MD2SkinPositions positions) {
    const auto read = [&](int skin_size) {
        const int texel =
            positions == MD2SkinPositions::kSigned ? int{reader.ReadI16()} : int{reader.ReadU16()};
        return skin_size == 0 ? 0.0f : static_cast<float>(texel) / static_cast<float>(skin_size);
    };
    std::vector<Float2> list(SeekList(reader, header.offset_st, header.num_st, kTexCoordSize));
    for (Float2& coords : list) coords = {read(header.skinwidth), read(header.skinheight)};
    return list;
}

std::vector<TMD2Triangle> ReadTriangles(ByteReader& reader, const MD2Header& header,
                                        const std::vector<Float2>& coords, SeamSplitter& splitter) {
    const auto split = [&](std::uint16_t vertex, std::uint16_t entry) {
        const Float2 value = entry < coords.size() ? coords[entry] : Float2{};
        return static_cast<std::uint16_t>(splitter.Use(vertex, value));
    };
    std::vector<TMD2Triangle> triangles;
    const std::size_t count = SeekList(reader, header.offset_tris, header.num_tris, kTriangleSize);
    for (std::size_t i = 0; i < count; ++i) {
        TMD2Triangle t{reader.ReadU16(), reader.ReadU16(), reader.ReadU16(),
                       reader.ReadU16(), reader.ReadU16(), reader.ReadU16()};
        if (std::max({t.v0, t.v1, t.v2}) >= header.num_vertices) continue;
        t.v0 = split(t.v0, t.t0);
        t.v1 = split(t.v1, t.t1);
        t.v2 = split(t.v2, t.t2);
        triangles.push_back(t);
    }
    return triangles;
}

TMD2Frame ReadFrame(ByteReader& reader, std::size_t file_vertices, const SeamSplitter& splitter) {
    TMD2Frame frame;
    for (float* field : {&frame.sx, &frame.sy, &frame.sz, &frame.tx, &frame.ty, &frame.tz}) {
        *field = ReadFiniteFloat(reader);
    }
    frame.name = Trimmed(reader.ReadFixedString(kFrameNameSize));
    const ByteSpan packed = reader.ReadBytes(file_vertices * kVertexSize);
    frame.verts.reserve(splitter.vertices().size());
    for (const SeamSplitter::Vertex& vertex : splitter.vertices()) {
        const ByteSpan bytes = packed.subspan(vertex.source * kVertexSize, kVertexSize);
        frame.verts.push_back({FiniteOrZero(static_cast<float>(bytes[0]) * frame.sx + frame.tx),
                               FiniteOrZero(static_cast<float>(bytes[1]) * frame.sy + frame.ty),
                               FiniteOrZero(static_cast<float>(bytes[2]) * frame.sz + frame.tz),
                               bytes[3] < kMD2NormalCount ? bytes[3] : std::uint8_t{0}});
    }
    return frame;
}

/// Fills the lists of `file`, whose header has been read, unless it fails.
ParseStatus ReadLists(ByteReader& reader, MD2SkinPositions positions, MD2File& file) {
    const MD2Header& header = file.header;
    const std::size_t file_vertices = static_cast<std::uint32_t>(header.num_vertices);
    if (header.num_frames < 1 || file_vertices > kMaxSurfaceVertices) return ParseStatus::kRefused;
    // Every frame holds the file's vertices: a file too small for one holds no frame.
    if (file_vertices * kVertexSize > reader.size()) return ParseStatus::kCutShort;

    SeamSplitter splitter(file_vertices);
    const std::vector<Float2> coords = ReadTexCoords(reader, header, positions);
    std::vector<TMD2Triangle> triangles = ReadTriangles(reader, header, coords, splitter);
    const std::size_t frame_count = SeekList(reader, header.offset_frames, header.num_frames,
                                             kFrameHeaderSize + file_vertices * kVertexSize);
    const std::size_t vertex_count = splitter.vertices().size();
    if (vertex_count > kMaxSurfaceVertices ||
        vertex_count * frame_count > reader.size() * kMaxVerticesPerByte) {
        return ParseStatus::kRefused;
    }

    file.triangles = std::move(triangles);
    for (const SeamSplitter::Vertex& vertex : splitter.vertices()) {
        const auto [u, v] = vertex.attribute.value_or(Float2{});
        file.tex_coords.push_back({u, v});
    }
    while (file.frames.size() < frame_count) {
        file.frames.push_back(ReadFrame(reader, file_vertices, splitter));
    }
    return ParseStatus::kOk;
}

}  // namespace

MD2File ParseMD2File(ByteSpan bytes, MD2SkinPositions positions) {
    MD2File file;
    const auto parse = [&] {
        if (!AsText(bytes).starts_with(kMagic)) return ParseStatus::kWrongFormat;
        ByteReader reader(bytes);
        ReadHeader(reader, file.header);
        return ReadLists(reader, positions, file);
    };
    file.status = TryParse(parse).value_or(ParseStatus::kCutShort);
    return file;
}

}  // namespace lumora::formats
