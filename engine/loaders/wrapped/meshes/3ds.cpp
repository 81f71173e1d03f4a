#include "engine/loaders/wrapped/meshes/3ds.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "engine/core/math/matrix.h"
#include "engine/loaders/formats/3ds/3ds_file.h"
#include "engine/loaders/formats/surface_section.h"
#include "engine/loaders/wrapped/meshes/3ds_log.h"
#include "engine/loaders/wrapped/meshes/model_folder.h"
#include "engine/loaders/wrapped/meshes/model_stream.h"
#include "platform/io/debug_log.h"
#include "platform/io/path.h"
#include "platform/io/url.h"

namespace lumora {
namespace {

using formats::File3DS;
using formats::Float3;
using formats::Material3DS;
using formats::Mesh3DS;

constexpr int kFullIntensity = 255;
constexpr float kShininessScale = 255;
constexpr char kDummyNode[] = "$$$DUMMY";

void Log(const std::string& line) {
    if (TGlobal3D::Log_3DS) platform::DebugLog(line);
}

engine::Vector ToVector(const Float3& v) { return {v[0], v[1], v[2]}; }

/// The object's matrix: its three axes, then its origin.
engine::Matrix ObjectMatrix(const std::array<Float3, 4>& rows) {
    return engine::Matrix::FromAxes(ToVector(rows[0]), ToVector(rows[1]), ToVector(rows[2]),
                                    ToVector(rows[3]));
}

/// How the vertices of an object are placed: as read, or moved by the inverse of its matrix when
/// `Mesh_Transform` asks for it and the matrix has one.
class Placement {
public:
    explicit Placement(const Mesh3DS& read) {
        // A matrix this close to singular places the vertices as read.
        constexpr double kSmallestPivot = 1e-12;
        if (TGlobal3D::Mesh_Transform >= 1 && read.matrix)
            inverse_ = ObjectMatrix(*read.matrix).Inverse(kSmallestPivot);
    }

    /// In the file's axes.
    Float3 operator()(Float3 p) const {
        if (!inverse_) return p;
        const engine::Vector placed = inverse_->TransformPoint(ToVector(p));
        return {placed.x, placed.y, placed.z};
    }

private:
    std::optional<engine::Matrix> inverse_;
};

std::shared_ptr<TMesh> NewChildMesh(const std::string& name, Handle<TEntity> parent) {
    auto mesh = TMesh::NewMesh();
    mesh->name = name;
    mesh->class_name = "Mesh";
    mesh->AddParent(parent);
    mesh->EntityListAdd(TEntity::entity_list);
    return mesh;
}

/// A vertex of the object: z into the screen, v from the bottom, the same in both sets.
int AddObjectVertex(TSurface& surface, const Mesh3DS& read, const Placement& place,
                    std::uint32_t number) {
    const Float3 p = place(read.vertices[number]);
    const formats::Float2 uv = read.tex_coords[number];
    const int i = surface.AddVertex(p[0], p[1], -p[2]);
    for (int set = 0; set < 2; ++set) surface.VertexTexCoords(i, uv[0], -uv[1], 0, set);
    surface.VertexColor(i, kFullIntensity, kFullIntensity, kFullIntensity, 1);
    return i;
}

/// Surfaces for `sections`, each corner order reversed, so that faces keep their outside.
void AddSections(TMesh& mesh, const Mesh3DS& read, const Placement& place,
                 const std::vector<formats::SurfaceSection>& sections, Handle<TBrush> brush) {
    for (const formats::SurfaceSection& section : sections) {
        if (section.triangles.empty() && section.vertices.empty()) continue;
        const auto surface = mesh.CreateSurface(nullptr);
        for (const std::uint32_t number : section.vertices)
            AddObjectVertex(*surface, read, place, number);
        for (const formats::Triangle16& t : section.triangles)
            surface->AddTriangle(t[2], t[1], t[0]);
        if (brush) surface->PaintSurface(brush);
    }
}

/// Normals from the faces, and a radius that the first render computes.
void FinishMesh(TMesh& mesh) {
    mesh.UpdateNormals();
    *mesh.cull_radius = 0;
}

class Builder3DS {
public:
    Builder3DS(const File3DS& file, const std::string& url, int flags)
        : file_(file),
          folder_(ModelFolder(url)),
          texture_flags_(flags == -1 ? TGlobal3D::Texture_Flags : flags) {}

    static std::shared_ptr<TMesh> Root(Handle<TEntity> parent) {
        auto root = TMesh::NewMesh();
        root->name = "ROOT";
        root->class_name = "Mesh";
        root->AddParent(parent);
        root->EntityListAdd(TEntity::entity_list);
        if (parent) {
            root->mat->Overwrite(parent->mat);
            root->UpdateMat(0);
        } else {
            root->UpdateMat(1);
        }
        return root;
    }

    /// The texture of a map, with the parameters that are to reach it; null when it does not load.
    std::shared_ptr<TTexture> MapTexture(const formats::Map3DS& map, bool all_parameters) {
        if (!map.file || map.file->empty()) return nullptr;
        auto texture = TTexture::LoadTexture(MapPath3DS(folder_, *map.file), texture_flags_);
        if (!texture) return nullptr;
        for (const formats::MapParameter3DS& parameter : map.parameters) {
            if (!all_parameters && !parameter.follows_file_name) continue;
            switch (parameter.id) {
                case formats::CHUNK_MAPVSCALE: *texture->v_scale = parameter.value; break;
                case formats::CHUNK_MAPUSCALE: *texture->u_scale = parameter.value; break;
                case formats::CHUNK_MAPUOFFSET: *texture->u_pos = parameter.value; break;
                case formats::CHUNK_MAPVOFFSET: *texture->v_pos = parameter.value; break;
                case formats::CHUNK_MAPROTATION: *texture->angle = parameter.value; break;
                default: break;
            }
        }
        return texture;
    }

    static void PaintColor(TBrush& brush, const Material3DS& material) {
        if (material.diffuse.empty()) return;
        const formats::Color3DS& color = material.diffuse.back();
        brush.BrushColor(color[0], color[1], color[2]);
    }

    const File3DS& file_;
    const std::string folder_;
    const int texture_flags_;
};

/// One mesh for each material face list of an object, and one for the faces of no list.
class SplitBuilder : public Builder3DS {
public:
    using Builder3DS::Builder3DS;

    std::shared_ptr<TMesh> Build(Handle<TEntity> parent) {
        for (const Material3DS& material : file_.materials) brushes_.push_back(Brush(material));
        auto root = Root(parent);
        for (const Mesh3DS& read : file_.meshes) Object(read, root);
        for (const auto& brush : brushes_) brush->FreeBrush();
        return root;
    }

private:
    std::shared_ptr<TBrush> Brush(const Material3DS& material) {
        auto brush = TBrush::CreateBrush(kFullIntensity, kFullIntensity, kFullIntensity);
        brush->name = material.name;
        bool textured = false;
        for (const formats::Map3DS& map : material.maps) {
            if (const auto texture = MapTexture(map, false)) {
                brush->BrushTexture(texture, 0, map.layer);
                textured = true;
            }
        }
        if (!textured) PaintColor(*brush, material);
        return brush;
    }

    void Object(const Mesh3DS& read, Handle<TMesh> root) {
        const Placement place(read);
        const std::vector<formats::Triangle> unpainted = formats::UnpaintedFacesOf(read);
        if (!unpainted.empty()) {
            const auto scratch = NewChildMesh(read.name, root);
            const auto count = static_cast<std::uint32_t>(read.vertices.size());
            AddSections(*scratch, read, place, {formats::SectionOfRange(unpainted, 0, count)},
                        nullptr);
            FinishMesh(*scratch);
        }
        for (const formats::FaceGroup3DS& group : read.groups) {
            if (!group.first_material) continue;
            const auto mesh = NewChildMesh(read.name, root);
            AddSections(*mesh, read, place,
                        formats::SplitIntoUnsharedSections(formats::FacesOf(read, group)),
                        brushes_[*group.first_material]);
            FinishMesh(*mesh);
        }
    }

    std::vector<std::shared_ptr<TBrush>> brushes_;
};

/// One mesh with one surface for each object, and an empty mesh for each dummy node.
class WholeBuilder : public Builder3DS {
public:
    using Builder3DS::Builder3DS;

    std::shared_ptr<TMesh> Build(Handle<TEntity> parent) {
        for (const Material3DS& material : file_.materials) brushes_.push_back(Brush(material));
        auto root = Root(parent);
        for (const Mesh3DS& read : file_.meshes) Object(read, root);
        for (const formats::Node3DS& node : file_.nodes) {
            if (node.name == kDummyNode) NewChildMesh(node.instance_name, root);
        }
        for (const auto& brush : brushes_) brush->FreeBrush();
        return root;
    }

private:
    std::shared_ptr<TBrush> Brush(const Material3DS& material) {
        auto brush = TBrush::CreateBrush(kFullIntensity, kFullIntensity, kFullIntensity);
        brush->name = material.name;
        const formats::Map3DS* last_map = material.maps.empty() ? nullptr : &material.maps.back();
        const auto texture = last_map ? MapTexture(*last_map, true) : nullptr;
        if (texture) {
            brush->BrushTexture(texture, 0, last_map->layer);
        } else {
            PaintColor(*brush, material);
        }
        if (material.shininess) brush->BrushShininess(*material.shininess / kShininessScale);
        return brush;
    }

    void Object(const Mesh3DS& read, Handle<TMesh> root) {
        const auto mesh = NewChildMesh(read.name, root);
        if (read.vertices.empty() && read.faces.empty()) return;
        std::shared_ptr<TBrush> brush;
        for (const formats::FaceGroup3DS& group : read.groups) {
            if (group.last_material) brush = brushes_[*group.last_material];
        }
        const auto count = static_cast<std::uint32_t>(read.vertices.size());
        AddSections(*mesh, read, Placement(read), {formats::SectionOfRange(read.faces, 0, count)},
                    brush);
        FinishMesh(*mesh);
    }

    std::vector<std::shared_ptr<TBrush>> brushes_;
};

/// The file's content, or null with the reason on the log; throws for a file cut short.
/// `first_lines` are logged once the file is known to be one.
template <class FirstLines>
std::optional<File3DS> ReadFile(platform::TStream& stream, const std::string& url,
                                FirstLines first_lines) {
    const std::vector<std::uint8_t> bytes = stream.ReadAll();
    File3DS file = formats::Parse3DSFile(bytes);
    if (file.status == formats::ParseStatus::kWrongFormat) {
        platform::DebugLog(" Invalid 3DS file: " + url);
        return std::nullopt;
    }
    first_lines(bytes.size());
    if (file.status == formats::ParseStatus::kCutShort)
        throw platform::TStreamException("3DS file cut short");
    if (file.status != formats::ParseStatus::kOk) return std::nullopt;
    return file;
}

}  // namespace

std::shared_ptr<TMesh> T3DS::Load3DS(const std::string& url, Handle<TEntity> parent, int flags) {
    return ReadModelStream(url, "3DS", [&](platform::TStream& stream) {
        return Load3DSFromStream(stream, url, parent, flags);
    });
}

std::shared_ptr<TMesh> T3DS::Load3DSFromStream(platform::TStream& stream, const std::string& url,
                                               Handle<TEntity> parent, int flags) {
    const std::optional<File3DS> file = ReadFile(stream, url, [&](std::size_t size) {
        Log(" Dir: " + url + " Size: " + std::to_string(size));
        // Textures are looked for beside the model; the working directory stays as it is.
        std::error_code unknown;
        Log(" OldDir: " + std::filesystem::current_path(unknown).string());
    });
    if (!file || parent.released()) return nullptr;
    auto root = SplitBuilder(*file, url, flags).Build(parent);
    LogSplitReading(*file, ModelFolder(url));
    return root;
}

std::shared_ptr<TMesh> T3DS2::LoadAnim3DS(const std::string& url, Handle<TEntity> parent,
                                          int flags) {
    return ReadModelStream(url, "3DS", [&](platform::TStream& stream) {
        return LoadAnim3DSFromStream(stream, url, parent, flags);
    });
}

std::shared_ptr<TMesh> T3DS2::LoadAnim3DSFromStream(platform::TStream& stream,
                                                    const std::string& url, Handle<TEntity> parent,
                                                    int flags) {
    const std::optional<File3DS> file =
        ReadFile(stream, url, [&](std::size_t) { Log(" Filename: " + url); });
    if (!file || parent.released()) return nullptr;
    auto root = WholeBuilder(*file, url, flags).Build(parent);
    LogWholeReading(*file, ModelFolder(url));
    return root;
}

TAnimKey TAnimKey::Create(std::vector<float> pos, std::vector<float> rot, std::vector<float> size) {
    return {std::move(pos), std::move(rot), std::move(size)};
}

TAnimKey TAnimKey::Empty() { return {{0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}}; }

// Asked of a key, like the interpolation it stands in for, though it reads neither key.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
TAnimKey TAnimKey::Interpolate(const TAnimKey&, float) const { return {}; }

}  // namespace lumora
