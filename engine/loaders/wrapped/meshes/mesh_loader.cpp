#include "engine/loaders/wrapped/meshes/mesh_loader.h"

#include <algorithm>

#include "engine/commands/binding/immortal.h"
#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "engine/loaders/wrapped/meshes/3ds.h"
#include "engine/loaders/wrapped/meshes/b3d.h"
#include "engine/loaders/wrapped/meshes/md2.h"
#include "engine/loaders/wrapped/meshes/obj.h"
#include "platform/io/debug_log.h"
#include "platform/io/letter_case.h"
#include "platform/io/url.h"

namespace lumora {
namespace {

// The bits of `TGlobal3D::Mesh_Loader`; 0 lets both loaders work.
constexpr int kWrapperReaders = 1;
constexpr int kEngineReaders = 2;

bool LoaderWorks(int bit) {
    return TGlobal3D::Mesh_Loader == 0 || (TGlobal3D::Mesh_Loader & bit) != 0;
}

TMeshLoader*& ChainHead() {
    static TMeshLoader* head = nullptr;
    return head;
}

/// The entity brush of a B3D mesh paints those of its surfaces that have no brush of their own,
/// and the surfaces alone survive collapsing.
void PaintPlainSurfaces(Handle<TEntity> top) {
    const auto plain = TBrush::CreateBrush();
    std::vector<std::shared_ptr<TMesh>> meshes;
    if (const auto mesh = std::dynamic_pointer_cast<TMesh>(TEntity::CreateObject(top->instance)))
        meshes.push_back(mesh);
    int counter = 0;
    for (int i = 1; i <= TEntity::CountAllChildren(top); ++i, counter = 0) {
        if (auto mesh = std::dynamic_pointer_cast<TMesh>(top->GetChildFromAll(i, counter)))
            meshes.push_back(std::move(mesh));
    }
    for (const auto& mesh : meshes) {
        const auto own = mesh->GetEntityBrush();
        if (!TBrush::CompareBrushes(own, plain)) {
            for (int s = 1; s <= mesh->CountSurfaces(); ++s) {
                const auto surface = mesh->GetSurface(s);
                const auto painted = surface->GetSurfaceBrush();
                if (TBrush::CompareBrushes(painted, plain)) surface->PaintSurface(own);
                painted->FreeBrush();
            }
        }
        own->FreeBrush();
    }
    plain->FreeBrush();
}

/// The hierarchy under `root` as one mesh under `parent`; `root` is freed.
std::shared_ptr<TMesh> Collapse(const std::shared_ptr<TMesh>& root, Handle<TEntity> parent) {
    root->HideEntity();
    PaintPlainSurfaces(root);
    auto whole = root->CollapseAnimMesh();
    whole->name = root->name.str();
    whole->class_name = "Mesh";
    whole->AddParent(parent);
    whole->EntityListAdd(TEntity::entity_list);
    root->FreeEntity();
    if (parent) {
        whole->mat->Overwrite(parent->mat);
        whole->UpdateMat(0);
    } else {
        whole->UpdateMat(1);
    }
    return whole;
}

/// The reader that the extension names, or null.
std::shared_ptr<TMesh> ReadModel(platform::TStream& stream, const std::string& url,
                                 Handle<TEntity> parent, int flags) {
    const std::string extension = platform::LowerCaseAscii(UrlExtension(url));
    if (extension == "b3d") return TB3D::LoadAnimB3DFromStream(stream, url, parent);
    if (extension == "md2") return TMD2::LoadMD2FromStream(stream, url, parent);
    if (extension == "obj") return TOBJ::LoadOBJFromStream(stream, url, parent, flags);
    if (extension == "3ds") {
        return TGlobal3D::Loader_3DS2 ? T3DS2::LoadAnim3DSFromStream(stream, url, parent, flags)
                                      : T3DS::Load3DSFromStream(stream, url, parent, flags);
    }
    return nullptr;
}

}  // namespace

TMeshLoader::TMeshLoader() : _succ(ChainHead()) { ChainHead() = this; }

TMeshLoader* TMeshLoader::Head() { return ChainHead(); }

std::string UrlExtension(const std::string& url) {
    const std::size_t dot = url.rfind('.');
    if (dot == std::string::npos || url.find('/', dot) != std::string::npos) return {};
    return url.substr(dot + 1);
}

int TMeshLoaderMax::CanLoadMesh(const std::string& extension) const {
    const std::string lower = platform::LowerCaseAscii(extension);
    return lower == "b3d" || lower == "md2" || lower == "3ds" || lower == "obj";
}

std::shared_ptr<TMesh> TMeshLoaderMax::LoadAnimMesh(platform::TStream& stream,
                                                    const std::string& url, Handle<TEntity> parent,
                                                    int flags) {
    if (!LoaderWorks(kWrapperReaders)) return nullptr;
    std::shared_ptr<TMesh> root = ReadModel(stream, url, parent, flags);
    if (!root) platform::DebugLog(" LoadAnimMesh failed: " + url);
    return root;
}

std::shared_ptr<TMesh> TMeshLoaderMax::LoadMesh(platform::TStream& stream, const std::string& url,
                                                Handle<TEntity> parent, int flags) {
    if (!LoaderWorks(kWrapperReaders)) return nullptr;
    // The hierarchy is read at the top level, so that the parent's place counts only once.
    const std::shared_ptr<TMesh> root = ReadModel(stream, url, nullptr, flags);
    if (!root) {
        platform::DebugLog(" LoadMesh failed: " + url);
        return nullptr;
    }
    return Collapse(root, parent);
}

int TMeshLoaderLumora3D::CanLoadMesh(const std::string& extension) const {
    const std::string lower = platform::LowerCaseAscii(extension);
    return lower == "b3d" || lower == "md2" || lower == "3ds";
}

std::shared_ptr<TMesh> TMeshLoaderLumora3D::LoadMesh(platform::TStream&, const std::string& url,
                                                     Handle<TEntity> parent, int flags) {
    if (!LoaderWorks(kEngineReaders)) return nullptr;
    return TMesh::LoadMesh(url, parent, flags);
}

std::shared_ptr<TMesh> TMeshLoaderLumora3D::LoadAnimMesh(platform::TStream&, const std::string& url,
                                                         Handle<TEntity> parent, int flags) {
    if (!LoaderWorks(kEngineReaders)) return nullptr;
    return TMesh::LoadAnimMesh(url, parent, flags);
}

void RegisterMeshLoaders() {
    static Immortal<TMeshLoaderLumora3D> engine_readers;
    static Immortal<TMeshLoaderMax> wrapper_readers;
}

std::shared_ptr<TMesh> LoadThroughChain(const std::string& url, Handle<TEntity> parent, int flags,
                                        bool animated) {
    RegisterMeshLoaders();
    if (parent.released()) return nullptr;
    const std::unique_ptr<platform::TStream> stream = platform::ReadStream(url);
    if (!stream) {
        platform::DebugLog(" Invalid " + UrlExtension(url) + " stream: " + url);
        return nullptr;
    }
    const std::int64_t start = stream->Pos();
    std::shared_ptr<TMesh> mesh;
    if (start != platform::TStream::kNoPosition) {
        for (TMeshLoader* loader = TMeshLoader::Head(); loader && !mesh; loader = loader->_succ) {
            stream->Seek(start);
            try {
                mesh = animated ? loader->LoadAnimMesh(*stream, url, parent, flags)
                                : loader->LoadMesh(*stream, url, parent, flags);
            } catch (const platform::TStreamException&) {
                // The next loader gets its turn.
            }
        }
    }
    stream->Close();
    return mesh;
}

}  // namespace lumora
