// The engine's choice of model reader, by the ending of the file's name.
#include "engine/core/io/string_helper.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/loaders/native/3ds_reader.h"
#include "engine/loaders/native/b3d_reader.h"
#include "engine/loaders/native/md2_reader.h"
#include "engine/loaders/native/x_reader.h"

namespace lumora::engine {
using StringHelper::HasEnding;

Mesh* Mesh::LoadAnimMesh(const std::string& file, Entity* parent) {
    if (HasEnding(file, ".3ds")) return Load3DSFile(file, parent);
    if (HasEnding(file, ".md2")) return LoadMD2File(file, parent);
    return LoadB3DFile(file, parent);
}

Mesh* Mesh::LoadMesh(const std::string& file, Entity* parent) {
    if (HasEnding(file, ".3ds")) return Load3DSFile(file, parent);
    if (HasEnding(file, ".x")) return LoadXFile(file, parent);
    Mesh* const hierarchy = LoadAnimMesh(file, nullptr);
    if (!hierarchy) return nullptr;
    hierarchy->HideEntity();
    Mesh* const whole = hierarchy->CollapseAnimMesh();
    hierarchy->FreeEntity();
    whole->EnterScene("Mesh", parent);
    return whole;
}

}  // namespace lumora::engine
