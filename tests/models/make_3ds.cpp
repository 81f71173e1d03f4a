#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/loaders/formats/3ds/3ds_chunk_ids.h"
#include "engine/loaders/formats/surface_section.h"
#include "tests/models/model_files.h"

namespace lumora::test {
namespace {

using enum formats::Chunk3DSId;
using Part = TestModel::Part;

constexpr int kVersion = 3;
constexpr std::size_t kMaxCount = 65535;

Bytes MaterialChunk(const TestModel::Material& material) {
    Bytes content = Pack(Chunk3DS(CHUNK_MATNAME, material.name),
                         Chunk3DS(CHUNK_DIFFUSE, Chunk3DS(CHUNK_RGB3F, material.color)));
    if (!material.texture.empty()) {
        Append(content, Chunk3DS(CHUNK_TEXTUREMAP1, Chunk3DS(CHUNK_MAPFILENAME, material.texture)));
    }
    return Chunk3DS(CHUNK_MATBLOCK, content);
}

Bytes FaceListChunk(const TestModel& model, const Part& part) {
    Bytes faces;
    Bytes groups;
    std::size_t count = 0;
    for (const TestModel::FaceGroup& group : part.groups) {
        Bytes numbers;
        for (const auto& [a, b, c] : group.triangles) {
            Append(faces, Pack(U16(a), U16(b), U16(c), U16(0)));
            Append(numbers, U16(count++));
        }
        if (!group.material) continue;
        Append(groups, Chunk3DS(CHUNK_FACEMATLIST, model.materials[*group.material].name,
                                U16(group.triangles.size()), numbers));
    }
    return Chunk3DS(CHUNK_FACELIST, U16(count), faces, groups);
}

Bytes ObjectChunk(const TestModel& model, const Part& part) {
    Bytes positions;
    Bytes coords;
    for (const TestModel::Vertex& vertex : part.vertices) {
        Append(positions, model.ToModelSpace(part, vertex.position));
        Append(coords, Float2{vertex.tex_coords[0], 1 - vertex.tex_coords[1]});
    }
    const std::uint16_t count = U16(part.vertices.size());
    const Bytes matrix = Chunk3DS(CHUNK_TRANSMATRIX, Float3{1, 0, 0}, Float3{0, 1, 0},
                                  Float3{0, 0, 1}, model.ToModelSpace(part, {}));
    return Chunk3DS(
        CHUNK_OBJECTBLOCK, part.name,
        Chunk3DS(CHUNK_TRIMESH, Chunk3DS(CHUNK_VERTEXLIST, count, positions),
                 Chunk3DS(CHUNK_MAPLIST, count, coords), matrix, FaceListChunk(model, part)));
}

/// Some triangles of a part, few enough for one object, with just their vertices.
Part Excerpt(const Part& part, const TestModel::FaceGroup& group,
             std::span<const Triangle> triangles) {
    const formats::SurfaceSection section = formats::SplitIntoSections(triangles).front();
    Part excerpt{part.name, part.parent, part.position, {}, {{group.material, {}}}};
    for (const std::uint32_t vertex : section.vertices) {
        excerpt.vertices.push_back(part.vertices[vertex]);
    }
    for (const auto& [a, b, c] : section.triangles)
        excerpt.groups[0].triangles.push_back({a, b, c});
    return excerpt;
}

Bytes ObjectChunks(const TestModel& model, const Part& part) {
    std::size_t face_count = 0;
    for (const TestModel::FaceGroup& group : part.groups) face_count += group.triangles.size();
    if (std::max(face_count, part.vertices.size()) <= kMaxCount) return ObjectChunk(model, part);

    Bytes chunks;
    for (const TestModel::FaceGroup& group : part.groups) {
        for (std::span<const Triangle> rest = group.triangles; !rest.empty();) {
            const std::size_t count = std::min(rest.size(), kMaxCount / 3);
            Append(chunks, ObjectChunk(model, Excerpt(part, group, rest.first(count))));
            rest = rest.subspan(count);
        }
    }
    return chunks;
}

}  // namespace

Bytes Make3DSFile(const TestModel& model) {
    Bytes editor;
    for (const auto& material : model.materials) Append(editor, MaterialChunk(material));
    for (const Part& part : model.parts) {
        if (!part.vertices.empty()) Append(editor, ObjectChunks(model, part));
    }
    return Chunk3DS(CHUNK_MAIN, Chunk3DS(CHUNK_M3DVERSION, kVersion),
                    Chunk3DS(CHUNK_3DEDITOR, editor));
}

Bytes With3DSLengthMended(Bytes file) {
    const Bytes header = Pack(U16(CHUNK_MAIN), static_cast<int>(file.size()));
    if (file.size() >= header.size()) std::ranges::copy(header, file.begin());
    return file;
}

}  // namespace lumora::test
