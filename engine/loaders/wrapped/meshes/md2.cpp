#include "engine/loaders/wrapped/meshes/md2.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "engine/loaders/formats/md2/md2_file.h"
#include "engine/loaders/formats/md2/md2_normals.h"
#include "engine/loaders/wrapped/meshes/md2_log.h"
#include "engine/loaders/wrapped/meshes/model_stream.h"
#include "platform/io/debug_log.h"
#include "platform/io/url.h"

namespace lumora {
namespace {

using formats::MD2File;

constexpr char kMagic[] = "IDP2";
constexpr std::size_t kMagicSize = 4;
constexpr int kAxes = 3;
constexpr int kColorChannels = 4;
constexpr int kTexCoordAxes = 2;
constexpr int kVertexAnimation = 2;

/// Into the engine's axes: through `Matrix_MD2`, then z into the screen.
formats::Float3 Placed(formats::Float3 p, int translate) {
    if (TGlobal3D::Matrix_MD2) TGlobal3D::Matrix_MD2->TransformVec(p[0], p[1], p[2], translate);
    return {p[0], p[1], -p[2]};
}

formats::Float3 Normalised(formats::Float3 n) {
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length > 0) n = {n[0] / length, n[1] / length, n[2] / length};
    return n;
}

std::shared_ptr<TMesh> Build(const MD2File& file, Handle<TEntity> parent) {
    const int vertices = static_cast<int>(file.tex_coords.size());
    const int frames = static_cast<int>(file.frames.size());

    auto mesh = TMesh::NewMesh();
    mesh->class_name = "Mesh";
    mesh->AddParent(parent);
    mesh->EntityListAdd(TEntity::entity_list);
    mesh->name = file.frames.front().name;

    const auto surface = mesh->CreateSurface(nullptr);
    *surface->no_verts = vertices;
    float* const tex0 = surface->SurfaceFloatArrayResize(5, vertices * kTexCoordAxes);
    float* const tex1 = surface->SurfaceFloatArrayResize(6, vertices * kTexCoordAxes);
    float* const colors = surface->SurfaceFloatArrayResize(7, vertices * kColorChannels);
    for (int i = 0; i < vertices; ++i) {
        const std::ptrdiff_t uv = std::ptrdiff_t{kTexCoordAxes} * i;
        tex0[uv] = tex1[uv] = file.tex_coords[i].u;
        tex0[uv + 1] = tex1[uv + 1] = file.tex_coords[i].v;
        std::fill_n(colors + std::ptrdiff_t{kColorChannels} * i, kColorChannels, 1.0f);
    }

    const std::size_t block = std::size_t{kAxes} * vertices;
    float* const coords = surface->SurfaceFloatArrayResize(3, static_cast<int>(block * frames));
    float* const normals = surface->SurfaceFloatArrayResize(4, static_cast<int>(block * frames));
    for (int f = 0; f < frames; ++f) {
        const formats::TMD2Frame& frame = file.frames[f];
        LogMD2Frame(f, frame);
        for (int i = 0; i < vertices; ++i) {
            const formats::TMD2Vertex& v = frame.verts[i];
            const formats::Float3 position = Placed({v.x, v.y, v.z}, 1);
            const formats::Float3 normal =
                Normalised(Placed(formats::kMD2Normals[v.normalindex], 0));
            const std::size_t at = f * block + std::size_t{kAxes} * i;
            std::copy_n(position.begin(), kAxes, coords + at);
            std::copy_n(normal.begin(), kAxes, normals + at);
        }
    }
    for (const formats::TMD2Triangle& t : file.triangles) surface->AddTriangle(t.v2, t.v1, t.v0);

    const auto pose = TSurface::NewSurface();
    mesh->MeshListAdd(mesh->anim_surf_list, pose);
    *pose->no_verts = vertices;
    float* const shown = pose->SurfaceFloatArrayResize(3, static_cast<int>(block));
    std::copy_n(coords, block, shown);  // Both are null for a model without vertices.
    float* const numbers = pose->SurfaceFloatArrayResize(16, frames);
    for (int f = 0; f < frames; ++f) numbers[f] = static_cast<float>(f);

    if (frames != 1) *mesh->anim = kVertexAnimation;
    *mesh->anim_seqs_first = 0;
    *mesh->anim_seqs_last = frames - 1;
    mesh->GetBounds();
    LogMD2End();
    return mesh;
}

}  // namespace

const std::span<const formats::Float3> TMD2::md2_anorms{formats::kMD2Normals};

std::shared_ptr<TMesh> TMD2::LoadMD2(const std::string& url, Handle<TEntity> parent) {
    return ReadModelStream(url, "MD2", [&](platform::TStream& stream) {
        return LoadMD2FromStream(stream, url, parent);
    });
}

std::shared_ptr<TMesh> TMD2::LoadMD2FromStream(platform::TStream& stream, const std::string& url,
                                               Handle<TEntity> parent) {
    char magic[kMagicSize] = {};
    if (stream.Read(magic, kMagicSize) != kMagicSize ||
        std::memcmp(magic, kMagic, kMagicSize) != 0) {
        platform::DebugLog(" Invalid MD2 file: " + url);
        return nullptr;
    }
    return ReadMD2Stream(stream, parent);
}

std::shared_ptr<TMesh> TMD2::ReadMD2Stream(platform::TStream& stream, Handle<TEntity> parent) {
    std::vector<std::uint8_t> bytes(kMagic, kMagic + kMagicSize);
    const std::vector<std::uint8_t> rest = stream.ReadAll();
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    const MD2File file = formats::ParseMD2File(bytes);
    if (file.header.version != formats::kMD2Version)
        platform::DebugLog(" Invalid MD2 version: " + std::to_string(file.header.version));
    LogMD2Header(file.header);
    if (file.status == formats::ParseStatus::kCutShort)
        throw platform::TStreamException("MD2 file cut short");
    if (file.status != formats::ParseStatus::kOk || parent.released()) return nullptr;
    return Build(file, parent);
}

}  // namespace lumora
