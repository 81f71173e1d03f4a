#include "engine/loaders/native/md2_reader.h"

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/animation/animation_modes.h"
#include "engine/core/base/flags.h"
#include "engine/core/io/file.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/loaders/formats/md2/md2_file.h"
#include "engine/loaders/formats/md2/md2_normals.h"

namespace lumora::engine {
namespace {

using namespace formats;

constexpr int kAxes = 3;

/// Appends a frame's positions and normals as a surface stores them, with z negated.
void AppendFrame(Surface& surface, const TMD2Frame& frame) {
    for (const TMD2Vertex& vertex : frame.verts) {
        surface.vert_coords.insert(surface.vert_coords.end(), {vertex.x, vertex.y, -vertex.z});
        const Float3& normal = kMD2Normals[vertex.normalindex];
        surface.vert_norm.insert(surface.vert_norm.end(), {normal[0], normal[1], -normal[2]});
    }
}

}  // namespace

Mesh* LoadMD2File(const std::string& file, Entity* parent) {
    // Found as a model's texture would be, without making its folder the resource directory.
    const std::string path = File::ResourceFilePath(file);
    if (path.empty()) return nullptr;
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
    return bytes ? LoadMD2File(native::ModelFile{std::move(*bytes), {}}, parent) : nullptr;
}

Mesh* LoadMD2File(const native::ModelFile& model, Entity* parent) {
    const MD2File parsed = ParseMD2File(model.bytes);
    if (parsed.status != ParseStatus::kOk || parsed.header.version != kMD2Version) return nullptr;

    Mesh* const mesh = Mesh::CreateMesh(parent);
    Surface& surface = *mesh->CreateSurface();
    const int vertex_count = static_cast<int>(parsed.tex_coords.size());
    const std::size_t frame_count = parsed.frames.size();
    surface.vert_coords.reserve(frame_count * kAxes * vertex_count);
    surface.vert_norm.reserve(frame_count * kAxes * vertex_count);
    for (const TMD2Frame& frame : parsed.frames) AppendFrame(surface, frame);
    surface.vert_col.assign(std::size_t{4} * vertex_count, 1);
    for (const TMD2TexCoords& uv : parsed.tex_coords) {
        surface.vert_tex_coords0.Append(std::array{uv.u, uv.v});
    }
    surface.vert_tex_coords1.Resize(vertex_count);
    surface.no_verts = vertex_count;
    surface.vert_array_size = static_cast<int>(std::bit_ceil(vertex_count + 1u));
    for (const TMD2Triangle& t : parsed.triangles) surface.AddTriangle(t.v2, t.v1, t.v0);
    surface.MarkChanged(Changed::kEverything);

    // The pose, and the time of each frame.
    auto pose = std::make_shared<Surface>();
    pose->no_verts = vertex_count;
    pose->vert_coords.assign(surface.vert_coords.begin(),
                             surface.vert_coords.begin() + std::ptrdiff_t{kAxes} * vertex_count);
    for (std::size_t f = 0; f < frame_count; ++f) {
        pose->vert_weight4.push_back(static_cast<float>(f));
    }
    pose->AddTo(mesh->anim_surf_list);

    const int last_frame = static_cast<int>(frame_count) - 1;
    if (last_frame != 0) mesh->anim = Bits(AnimKind::kVertices);
    mesh->anim_seqs_first[0] = 0;
    mesh->anim_seqs_last[0] = last_frame;
    mesh->MarkShapeChanged();
    return mesh;
}

}  // namespace lumora::engine
