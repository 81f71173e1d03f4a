#pragma once

#include <memory>
#include <string>

#include "engine/commands/binding/handle.h"
#include "platform/io/stream.h"

namespace lumora {

class TEntity;
class TMesh;

/// Reads 3DS models as wrappers, one mesh for each material face list of an object, under a root
/// mesh named "ROOT". Texture files are looked for beside the model.
class T3DS {
public:
    /// Null, with a line on the debug log, when the URL does not open or is no 3DS file.
    static std::shared_ptr<TMesh> Load3DS(const std::string& url, Handle<TEntity> parent,
                                          int flags = -1);
    /// The root, or null for a file whose main chunk is not as long as the file. A file cut short
    /// raises the stream's exception; nothing stays behind then. `flags` are those of the
    /// textures, or -1 for `TGlobal3D::Texture_Flags`.
    static std::shared_ptr<TMesh> Load3DSFromStream(platform::TStream& stream,
                                                    const std::string& url, Handle<TEntity> parent,
                                                    int flags = -1);
};

/// Reads 3DS models as wrappers, one mesh with one surface for each object, painted with the
/// material of its last face list; dummy nodes of the keyframer become empty meshes.
class T3DS2 {
public:
    static std::shared_ptr<TMesh> LoadAnim3DS(const std::string& url, Handle<TEntity> parent,
                                              int flags = -1);
    /// As `T3DS::Load3DSFromStream`.
    static std::shared_ptr<TMesh> LoadAnim3DSFromStream(platform::TStream& stream,
                                                        const std::string& url,
                                                        Handle<TEntity> parent, int flags = -1);
};

}  // namespace lumora
