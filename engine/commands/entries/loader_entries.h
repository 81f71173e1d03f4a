#pragma once

#include <string>

#include "engine/core/scene/entity.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora {

inline engine::Mesh* LoadMeshEntry(const std::string& file, engine::Entity* parent) {
    return engine::Mesh::LoadMesh(file, parent);
}

inline engine::Mesh* LoadAnimMeshEntry(const std::string& file, engine::Entity* parent) {
    return engine::Mesh::LoadAnimMesh(file, parent);
}

inline int LoadAnimSeqEntry(engine::Entity* entity, const std::string& file) {
    return entity ? entity->LoadAnimSeq(file) : 0;
}

}  // namespace lumora
