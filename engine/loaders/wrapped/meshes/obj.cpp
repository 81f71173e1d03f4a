#include "engine/loaders/wrapped/meshes/obj.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iostream>

#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "engine/loaders/formats/obj/corner_merger.h"
#include "engine/loaders/formats/obj/mtl_file.h"
#include "engine/loaders/formats/obj/obj_file.h"
#include "engine/loaders/wrapped/meshes/model_folder.h"
#include "engine/loaders/wrapped/meshes/obj_log.h"
#include "platform/io/path.h"
#include "platform/io/url.h"

namespace lumora {
namespace {

using formats::ObjFile;
using formats::ObjStatement;
using Kind = ObjStatement::Kind;

constexpr int kUseTextureFlagSetting = -1;

std::shared_ptr<TMesh> NewListedMesh(Handle<TEntity> parent) {
    auto mesh = TMesh::NewMesh();
    mesh->class_name = "Mesh";
    mesh->AddParent(parent);
    mesh->EntityListAdd(TEntity::entity_list);
    return mesh;
}

void ApplySetting(TObjMtl& material, const formats::MtlSetting& setting) {
    using Setting = formats::MtlSetting::Kind;
    switch (setting.kind) {
        case Setting::kColor:
            material.brush->BrushColor(setting.color[0], setting.color[1], setting.color[2]);
            LogObjMaterialSetting(setting, "");
            break;
        case Setting::kAlpha:
            material.brush->BrushAlpha(setting.alpha);
            LogObjMaterialSetting(setting, "");
            break;
        case Setting::kTexture: {
            const std::string shown = InFolder(TOBJ::TexturePath, setting.texture);
            const std::string path = FindModelFile(TOBJ::TexturePath, setting.texture);
            material.texture = TTexture::LoadTexture(path, TOBJ::override_texflags);
            if (!material.texture || *material.texture->height < 1) {
                material.texture = nullptr;
                std::cout << "Error: texture file not found - " << shown << std::endl;
            } else {
                material.brush->BrushTexture(material.texture, 0, 0);
                LogObjMaterialSetting(setting, shown);
            }
            break;
        }
    }
}

/// One group of faces: those of a material, or those before any material.
struct FaceGroup {
    std::shared_ptr<TMesh> mesh;    ///< The vertex mesh that was current at its first face.
    std::shared_ptr<TBrush> brush;  ///< Null for none.
};

/// Gives the vertices without a normal from the file those that the triangles give them.
void ComputeMissingNormals(const formats::ObjSection& section, TSurface& surface) {
    std::vector<formats::Float3> kept;
    kept.reserve(section.vertices.size());
    for (int i = 0; i < static_cast<int>(section.vertices.size()); ++i)
        kept.push_back({surface.VertexNX(i), surface.VertexNY(i), surface.VertexNZ(i)});
    surface.UpdateNormals();
    for (int i = 0; i < static_cast<int>(section.vertices.size()); ++i) {
        if (section.vertices[i].ni != 0)
            surface.VertexNormal(i, kept[i][0], kept[i][1], kept[i][2]);
    }
}

/// Builds one surface from a section of a group.
std::shared_ptr<TSurface> BuildSurface(const ObjFile& file, const FaceGroup& group,
                                       const formats::ObjSection& section) {
    auto surface = group.mesh->CreateSurface(nullptr);
    if (group.brush) surface->PaintSurface(group.brush);
    bool all_normals = true;
    for (const formats::TFaceData& corner : section.vertices) {
        const formats::TObjVertex& v = file.vertices[corner.vi];
        // Entry 0 of the coordinates is a placeholder, so a corner without gets (0, 0) as well.
        const formats::TObjTexCoord& t = file.tex_coords[corner.ti];
        const int index = surface->AddVertex(v.x, v.y, -v.z, t.u, corner.ti != 0 ? 1 - t.v : 0, 0);
        surface->VertexColor(index, v.r, v.g, v.b, 1);
        if (corner.ni != 0) {
            const formats::TObjNormal& n = file.normals[corner.ni];
            surface->VertexNormal(index, n.nx, n.ny, -n.nz);
        } else {
            all_normals = false;
        }
    }
    // Last corner first, so that the side that the file shows stays in front.
    for (const formats::Triangle16& triangle : section.triangles)
        surface->AddTriangle(triangle[2], triangle[1], triangle[0]);
    if (!all_normals) ComputeMissingNormals(section, *surface);
    return surface;
}

}  // namespace

std::shared_ptr<TMesh> TOBJ::LoadOBJ(const std::string& url, Handle<TEntity> parent, int flags) {
    const std::unique_ptr<platform::TStream> stream = platform::ReadStream(url);
    if (!stream) {
        std::cout << "Error: invalid .OBJ stream - " << url << std::endl;
        return nullptr;
    }
    auto mesh = LoadOBJFromStream(*stream, url, parent, flags);
    stream->Close();
    return mesh;
}

std::shared_ptr<TMesh> TOBJ::LoadOBJFromStream(platform::TStream& stream, const std::string& url,
                                               Handle<TEntity> parent, int flags) {
    MeshPath = MaterialPath = TexturePath = ModelFolder(url);
    override_texflags = flags == kUseTextureFlagSetting ? TGlobal3D::Texture_Flags : flags;
    const std::string file_name = platform::StripDir(url);
    if (file_name.empty()) {
        std::cout << "Error: file not found - " << MeshPath << "/" << file_name << std::endl;
        return nullptr;
    }
    auto root = ParseObj(stream, parent);
    LogObjPaths(file_name, MeshPath, MaterialPath, TexturePath);
    return root;
}

std::vector<std::shared_ptr<TObjMtl>> TOBJ::ParseMTLLib(const std::string& path) {
    std::vector<std::shared_ptr<TObjMtl>> materials;
    const std::unique_ptr<platform::TStream> stream = platform::ReadStream(path);
    if (!stream) {
        std::cout << "Error: invalid .OBJ stream - " << path << std::endl;
        return materials;
    }
    const std::vector<std::uint8_t> bytes = stream->ReadAll();
    stream->Close();
    for (const formats::MtlMaterial& read : formats::ParseMtlFile(bytes)) {
        auto material = std::make_shared<TObjMtl>();
        material->name = read.name;
        material->brush = TBrush::CreateBrush(255, 255, 255);
        material->brush->BrushFX(0);
        material->brush->name = read.name;
        LogObjMaterial(read.name);
        for (const formats::MtlSetting& setting : read.settings) ApplySetting(*material, setting);
        materials.push_back(std::move(material));
    }
    return materials;
}

std::shared_ptr<TMesh> TOBJ::ParseObj(platform::TStream& stream, Handle<TEntity> parent) {
    const auto start = std::chrono::steady_clock::now();
    // Read in pieces that stay in the caches, rather than into fresh pages the file's size.
    constexpr std::size_t kPieceSize = std::size_t{64} << 10;
    const auto left = std::max<std::int64_t>(stream.Size() - stream.Pos(), 0);
    const ObjFile file = formats::ReadObjFile(
        [&](std::uint8_t* buffer, std::size_t count) { return stream.Read(buffer, count); },
        static_cast<std::size_t>(left), kPieceSize);

    auto root = NewListedMesh(parent);
    root->name = "ROOT";

    std::vector<std::shared_ptr<TObjMtl>> materials;
    std::vector<FaceGroup> groups;
    formats::CornerMerger merger(file);
    std::shared_ptr<TMesh> vertex_mesh;
    std::shared_ptr<TObjMtl> current;
    std::optional<std::size_t> current_group;

    for (const ObjStatement& statement : file.statements) {
        switch (statement.kind) {
            case Kind::kComment: LogObjComment(statement.text); break;
            case Kind::kObjectName: root->name = statement.text; break;
            case Kind::kMaterialLibrary: {
                const std::string path = InFolder(MaterialPath, statement.text);
                LogObjMaterialLibrary(path);
                for (auto& material : ParseMTLLib(FindModelFile(MaterialPath, statement.text)))
                    materials.push_back(std::move(material));
                break;
            }
            case Kind::kUseMaterial: {
                std::shared_ptr<TObjMtl> named;
                for (const auto& material : materials) {
                    if (material->name == statement.text) {
                        named = material;
                        break;
                    }
                }
                if (!named) break;
                if (named->group < 0) {
                    LogObjNewMaterial(named->name);
                    named->group = static_cast<int>(merger.AddGroup());
                    groups.push_back({vertex_mesh, named->brush});
                } else {
                    LogObjMaterialAgain(named->name);
                }
                current = named;
                current_group = static_cast<std::size_t>(named->group);
                merger.Resume(*current_group, statement.vertex_count);
                break;
            }
            case Kind::kVertexBlock:
                LogObjVertexBlock();
                vertex_mesh = NewListedMesh(root);
                break;
            case Kind::kFaces:
                if (!current_group) {
                    LogObjNoMaterial();
                    current_group = merger.AddGroup();
                    groups.push_back({vertex_mesh, nullptr});
                }
                merger.AddTriangles(*current_group, file.CornersOf(statement));
                break;
        }
    }

    std::size_t triangles = 0, surfaces = 0;
    std::vector<std::shared_ptr<TSurface>> first_surfaces;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const formats::ObjSection& section : merger.sections(g)) {
            const auto surface = BuildSurface(file, groups[g], section);
            if (first_surfaces.size() == g) first_surfaces.push_back(surface);
            triangles += section.triangles.size();
            ++surfaces;
        }
    }
    for (const auto& material : materials) {
        if (material->group >= 0) material->meshSurface = first_surfaces[material->group];
    }
    // Painting copied the brushes, so the materials' own are no longer needed.
    for (const auto& material : materials) material->brush->FreeBrush();

    LogObjSummary(file, triangles, surfaces, *root,
                  std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start));
    return root;
}

}  // namespace lumora
