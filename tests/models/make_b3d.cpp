#include <cstddef>

#include "engine/loaders/formats/b3d/b3d_file.h"
#include "tests/models/model_files.h"

namespace lumora::test {
namespace {

using formats::B3DKey;

constexpr int kVersion = 1;
constexpr int kNone = -1;
constexpr int kColorMipmappedTexture = 9;
constexpr int kMultiplyBlend = 2;
constexpr int kAlphaBlend = 1;
constexpr float kFramesPerSecond = 30;

Bytes MaterialChunks(const TestModel& model) {
    Bytes textures;
    Bytes brushes;
    int texture_count = 0;
    for (const TestModel::Material& material : model.materials) {
        const int texture = material.texture.empty() ? kNone : texture_count++;
        if (texture != kNone) {
            Append(textures, Pack(material.texture, kColorMipmappedTexture, kMultiplyBlend,
                                  Float2{0, 0}, Float2{1, 1}, 0.0f));
        }
        Append(brushes, Pack(material.name, material.color, 1.0f, 0.0f, kAlphaBlend, 0, texture));
    }
    return Pack(B3DChunk("TEXS", textures), B3DChunk("BRUS", 1, brushes));
}

Bytes MeshChunk(const TestModel::Part& part) {
    Bytes vertices;
    for (const TestModel::Vertex& vertex : part.vertices) {
        Append(vertices, Pack(vertex.position, vertex.normal, vertex.tex_coords));
    }
    Bytes chunks = B3DChunk("VRTS", formats::B3DVertexList::kHasNormals, 1, 2, vertices);
    for (const TestModel::FaceGroup& group : part.groups) {
        Bytes triangles;
        for (const Triangle& corners : group.triangles) Append(triangles, corners);
        const int brush = group.material ? static_cast<int>(*group.material) : kNone;
        Append(chunks, B3DChunk("TRIS", brush, triangles));
    }
    return B3DChunk("MESH", kNone, chunks);
}

Bytes BoneChunks(const TestModel::Part& part) {
    Bytes weights;
    for (const auto& [vertex, weight] : part.weights) Append(weights, Pack(vertex, weight));
    Bytes keys;
    for (const TestModel::Key& key : part.keys) {
        Append(keys, Pack(key.frame, key.position, key.rotation));
    }
    return Pack(B3DChunk("BONE", weights),
                B3DChunk("KEYS", B3DKey::kHasPosition | B3DKey::kHasRotation, keys));
}

Bytes NodeChunk(const TestModel& model, std::size_t index) {
    const TestModel::Part& part = model.parts[index];
    Bytes content = Pack(part.name, part.position, Float3{1, 1, 1}, Float4{1, 0, 0, 0});
    if (!part.vertices.empty()) Append(content, MeshChunk(part));
    if (!part.weights.empty()) Append(content, BoneChunks(part));
    if (index == 0 && model.frames) {
        Append(content, B3DChunk("ANIM", 0, *model.frames, kFramesPerSecond));
    }
    for (std::size_t child = index + 1; child < model.parts.size(); ++child) {
        if (model.parts[child].parent == index) Append(content, NodeChunk(model, child));
    }
    return B3DChunk("NODE", content);
}

}  // namespace

Bytes MakeB3DFile(const TestModel& model) {
    return B3DChunk("BB3D", kVersion, MaterialChunks(model), NodeChunk(model, 0));
}

}  // namespace lumora::test
