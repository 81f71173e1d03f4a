#pragma once

#include <memory>
#include <string>

#include "engine/commands/binding/handle.h"
#include "platform/io/stream.h"

namespace lumora {

class TEntity;
class TMesh;

/// A reader of model files in the chain that `LoadMesh` and `LoadAnimMesh` walk. Each loader that
/// is made joins the chain at its head, for the rest of the program.
class TMeshLoader {
public:
    TMeshLoader();
    TMeshLoader(const TMeshLoader&) = delete;
    TMeshLoader& operator=(const TMeshLoader&) = delete;
    virtual ~TMeshLoader() = default;

    /// 1 when the loader reads files with this extension, in any case.
    virtual int CanLoadMesh(const std::string& extension) const = 0;
    /// One static mesh under `parent`, or null. The stream stands at the start of the file; a
    /// stream error leaves as an exception, after the loader has freed what it made.
    virtual std::shared_ptr<TMesh> LoadMesh(platform::TStream& stream, const std::string& url,
                                            Handle<TEntity> parent, int flags) = 0;
    /// The model's hierarchy under `parent`, or null.
    virtual std::shared_ptr<TMesh> LoadAnimMesh(platform::TStream& stream, const std::string& url,
                                                Handle<TEntity> parent, int flags) = 0;

    /// The first loader of the chain; null before any is made.
    static TMeshLoader* Head();

    TMeshLoader* const _succ;  ///< The next loader, or null at the end.
};

/// Chooses a reader built on the wrappers by the file's extension: B3D, MD2, 3DS or OBJ. Works
/// while `TGlobal3D::Mesh_Loader` is 0 or has bit 1.
class TMeshLoaderMax : public TMeshLoader {
public:
    int CanLoadMesh(const std::string& extension) const override;
    std::shared_ptr<TMesh> LoadMesh(platform::TStream& stream, const std::string& url,
                                    Handle<TEntity> parent, int flags) override;
    std::shared_ptr<TMesh> LoadAnimMesh(platform::TStream& stream, const std::string& url,
                                        Handle<TEntity> parent, int flags) override;
};

/// Hands the file's name to the engine's own readers. Works while `TGlobal3D::Mesh_Loader` is 0 or
/// has bit 2.
class TMeshLoaderLumora3D : public TMeshLoader {
public:
    int CanLoadMesh(const std::string& extension) const override;
    std::shared_ptr<TMesh> LoadMesh(platform::TStream& stream, const std::string& url,
                                    Handle<TEntity> parent, int flags) override;
    std::shared_ptr<TMesh> LoadAnimMesh(platform::TStream& stream, const std::string& url,
                                        Handle<TEntity> parent, int flags) override;
};

/// Makes the chain once: `TMeshLoaderMax` first, then `TMeshLoaderLumora3D`.
void RegisterMeshLoaders();

/// The text after the last "." of `url`, when no "/" follows it; else empty.
std::string UrlExtension(const std::string& url);

/// Walks the chain on one stream opened from `url`, each loader's `LoadMesh` (or with `animated`
/// its `LoadAnimMesh`) in turn, until one gives a mesh. Stream errors lead to the next loader.
std::shared_ptr<TMesh> LoadThroughChain(const std::string& url, Handle<TEntity> parent, int flags,
                                        bool animated);

}  // namespace lumora
