#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TMesh> LoadMesh(const std::string& url, Handle<TEntity> parent, int flags) {
    return LoadThroughChain(url, parent, flags, false);
}

std::shared_ptr<TMesh> LoadAnimMesh(const std::string& url, Handle<TEntity> parent, int flags) {
    return LoadThroughChain(url, parent, flags, true);
}

TMeshLoader* FindMeshLoader(const std::string& extension) {
    RegisterMeshLoaders();
    for (TMeshLoader* loader = TMeshLoader::Head(); loader; loader = loader->_succ) {
        if (loader->CanLoadMesh(extension)) return loader;
    }
    return nullptr;
}

std::shared_ptr<TMesh> LoadMD2(const std::string& url, Handle<TEntity> parent) {
    return TMD2::LoadMD2(url, parent);
}

int LoadAnimSeq(Handle<TEntity> entity, const std::string& file) {
    return entity->LoadAnimSeq(file);
}

}  // namespace lumora
