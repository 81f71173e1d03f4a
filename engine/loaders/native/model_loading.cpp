// The engine's choice of model reader, by the ending of the file's name.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/geometry/mesh/mesh.h"
#include "engine/loaders/native/3ds_reader.h"
#include "engine/loaders/native/b3d_reader.h"
#include "engine/loaders/native/md2_reader.h"
#include "engine/loaders/native/x_reader.h"

namespace lumora::engine {
namespace {

bool HasEnding(std::string_view name, std::string_view lower_case_ending) {
    return name.size() >= lower_case_ending.size() &&
           std::ranges::equal(
               name.substr(name.size() - lower_case_ending.size()), lower_case_ending,
               [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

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
