#include "engine/commands/entries/loader_entries.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "platform/io/debug_log.h"
#include "platform/io/path.h"
#include "platform/io/url.h"

namespace lumora {
namespace {

/// The bit of `TGlobal3D::Mesh_Loader` that admits the engine's readers; 0 admits every reader.
constexpr int kEngineReaders = 2;

bool EngineReadersAdmitted() {
    return TGlobal3D::Mesh_Loader == 0 || (TGlobal3D::Mesh_Loader & kEngineReaders) != 0;
}

/// Whether `url` can be opened at all; says so in the debug log when it cannot.
bool Opens(const std::string& url) {
    if (platform::ReadStream(url)) return true;
    platform::DebugLog(" Invalid " + platform::ExtractExt(url) + " stream: " + url);
    return false;
}

}  // namespace

std::shared_ptr<TMesh> TMesh::LoadMesh(const std::string& url, Handle<TEntity> new_parent,
                                       int /*flags*/) {
    if (new_parent.released() || !Opens(url) || !EngineReadersAdmitted()) return nullptr;
    return CreateObject(LoadMeshEntry(url, new_parent->instance));
}

std::shared_ptr<TMesh> TMesh::LoadAnimMesh(const std::string& url, Handle<TEntity> new_parent,
                                           int /*flags*/) {
    if (new_parent.released() || !Opens(url) || !EngineReadersAdmitted()) return nullptr;
    std::shared_ptr<TMesh> root = CreateObject(LoadAnimMeshEntry(url, new_parent->instance));
    if (root) root->CreateAllChildren();
    return root;
}

}  // namespace lumora
