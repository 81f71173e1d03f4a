#include "engine/loaders/wrapped/meshes/obj_log.h"

#include <memory>

#include "engine/commands/debug/debug_text.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "platform/io/debug_log.h"

namespace lumora {
namespace {

void Log(const std::string& line) {
    if (TGlobal3D::Log_OBJ) platform::DebugLog(line);
}

/// The surfaces of every mesh below `entity`, numbered within their mesh.
void LogSurfaces(const TEntity& entity) {
    for (int c = 1; c <= entity.CountChildren(); ++c) {
        const auto child = entity.GetChild(c);
        if (const auto mesh = std::dynamic_pointer_cast<TMesh>(child)) {
            for (int j = 1; j <= mesh->CountSurfaces(); ++j) {
                const auto surface = mesh->GetSurface(j);
                Log("surf id: " + std::to_string(j) +
                    ", real no_verts: " + std::to_string(surface->CountVertices()) +
                    ", no_tris: " + std::to_string(surface->CountTriangles()));
            }
        }
        LogSurfaces(*child);
    }
}

}  // namespace

void LogObjMaterial(const std::string& name) { Log("Matname: " + name); }

void LogObjMaterialSetting(const formats::MtlSetting& setting, const std::string& shown) {
    using Setting = formats::MtlSetting::Kind;
    switch (setting.kind) {
        case Setting::kColor:
            Log("MatColor: " + DebugNumber(setting.color[0]) + "," + DebugNumber(setting.color[1]) +
                "," + DebugNumber(setting.color[2]));
            break;
        case Setting::kAlpha: Log("MatAlpha: " + DebugNumber(setting.alpha)); break;
        case Setting::kTexture: Log("MatTexture: " + shown); break;
    }
}

void LogObjComment(const std::string& text) { Log(".OBJ Comment: " + text); }

void LogObjMaterialLibrary(const std::string& path) { Log("mtllib: " + path); }

void LogObjNewMaterial(const std::string& name) {
    Log("--mtlnew ");
    Log("--use brush " + name);
}

void LogObjMaterialAgain(const std::string& name) { platform::DebugLog("--mtlmatch " + name); }

void LogObjVertexBlock() { Log("--vertexnew "); }

void LogObjNoMaterial() { Log("--no mtl "); }

void LogObjSummary(const formats::ObjFile& file, std::size_t triangles, std::size_t surfaces,
                   const TEntity& root, std::chrono::milliseconds elapsed) {
    if (!TGlobal3D::Log_OBJ) return;
    Log("VertexCount: " + std::to_string(file.vertices.size() - 1));
    Log("NormalsCount: " + std::to_string(file.normals.size() - 1));
    Log("TexCoordsCount: " + std::to_string(file.tex_coords.size() - 1));
    Log("Faces: " + std::to_string(file.face_count) + ", Tris: " + std::to_string(triangles));
    Log("Surfs: " + std::to_string(surfaces));
    LogSurfaces(root);
    Log("--------------------------");
    if (elapsed.count() != 0)
        Log(DebugNumber(static_cast<float>(elapsed.count()) * 0.001f) + " seconds for entire mesh");
    // Each surface has already computed the normals that the file does not give.
    if (file.normals.size() == 1) Log("UpdateNormals()");
}

void LogObjPaths(const std::string& file_name, const std::string& mesh_path,
                 const std::string& material_path, const std::string& texture_path) {
    Log("File: " + file_name);
    Log("MeshPath: " + mesh_path);
    Log("MaterialPath: " + material_path);
    Log("TexturePath: " + texture_path);
}

}  // namespace lumora
