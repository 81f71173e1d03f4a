#pragma once

#include <chrono>
#include <string>

#include "engine/loaders/formats/obj/mtl_file.h"
#include "engine/loaders/formats/obj/obj_file.h"

namespace lumora {

class TEntity;

// The lines that `TOBJ` writes while `TGlobal3D::Log_OBJ` is set, in the order it reads: each
// material of a library with its settings, the statements as they are played, the counts once the
// surfaces are built, then the paths of the load. The one line written always is that of a
// material used again.

void LogObjMaterial(const std::string& name);
/// `shown` is the texture's path as the file names it, for a texture setting that loaded.
void LogObjMaterialSetting(const formats::MtlSetting& setting, const std::string& shown);
void LogObjComment(const std::string& text);
void LogObjMaterialLibrary(const std::string& path);
/// The first use of a material, which starts a group of faces with its brush.
void LogObjNewMaterial(const std::string& name);
/// A later use of a material, which goes on with its group; written always.
void LogObjMaterialAgain(const std::string& name);
void LogObjVertexBlock();
/// Faces before any material, which start a group of faces without a brush.
void LogObjNoMaterial();
/// `root` is the mesh "ROOT", whose meshes' surfaces are listed.
void LogObjSummary(const formats::ObjFile& file, std::size_t triangles, std::size_t surfaces,
                   const TEntity& root, std::chrono::milliseconds elapsed);
void LogObjPaths(const std::string& file_name, const std::string& mesh_path,
                 const std::string& material_path, const std::string& texture_path);

}  // namespace lumora
