#pragma once

#include <memory>
#include <string>

#include "engine/commands/binding/handle.h"
#include "platform/io/stream.h"

namespace lumora {

class TEntity;
class TMesh;

/// Reads B3D models: textures, brushes, a hierarchy of meshes and bones, bone weights and key
/// frames, all as wrappers. Texture files are looked for beside the model.
class TB3D {
public:
    /// Null, with a line on the debug log, when the URL does not open.
    static std::shared_ptr<TMesh> LoadAnimB3D(const std::string& url, Handle<TEntity> parent);
    /// The root of the hierarchy, or null for a file that is no B3D file, of a version above 99,
    /// with too many frames, or whose root is a bone. A file cut short raises the stream's
    /// exception. Nothing stays behind from a load that gives null.
    static std::shared_ptr<TMesh> LoadAnimB3DFromStream(platform::TStream& stream,
                                                        const std::string& url,
                                                        Handle<TEntity> parent);

    static inline std::string filepath;  ///< The folder of the last model read.
};

}  // namespace lumora
