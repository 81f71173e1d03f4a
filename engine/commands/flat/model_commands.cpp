#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TMesh> LoadMesh(const std::string& url, Handle<TEntity> parent, int flags) {
    return TMesh::LoadMesh(url, parent, flags);
}

std::shared_ptr<TMesh> LoadAnimMesh(const std::string& url, Handle<TEntity> parent, int flags) {
    return TMesh::LoadAnimMesh(url, parent, flags);
}

int LoadAnimSeq(Handle<TEntity> entity, const std::string& file) {
    return entity->LoadAnimSeq(file);
}

}  // namespace lumora
