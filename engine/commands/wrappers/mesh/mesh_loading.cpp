#include "engine/commands/entries/loader_entries.h"
#include "engine/commands/wrappers/mesh/mesh.h"

namespace lumora {

std::shared_ptr<TMesh> TMesh::LoadMesh(const std::string& url, Handle<TEntity> new_parent,
                                       int /*flags*/) {
    if (new_parent.released()) return nullptr;
    return CreateObject(LoadMeshEntry(url, new_parent->instance));
}

std::shared_ptr<TMesh> TMesh::LoadAnimMesh(const std::string& url, Handle<TEntity> new_parent,
                                           int /*flags*/) {
    if (new_parent.released()) return nullptr;
    std::shared_ptr<TMesh> root = CreateObject(LoadAnimMeshEntry(url, new_parent->instance));
    if (root) root->CreateAllChildren();
    return root;
}

}  // namespace lumora
