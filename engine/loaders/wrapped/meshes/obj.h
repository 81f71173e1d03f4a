#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/commands/binding/handle.h"
#include "platform/io/stream.h"

namespace lumora {

class TBrush;
class TEntity;
class TMesh;
class TSurface;
class TTexture;

/// A material of an MTL library, as an OBJ file's "usemtl" lines name it.
struct TObjMtl {
    std::string name;
    std::shared_ptr<TBrush> brush;      ///< Free-standing while the file is read.
    std::shared_ptr<TTexture> texture;  ///< Of its "map_Kd" line; null when that did not load.
    /// The first surface that its faces went to; null while it has none.
    std::shared_ptr<TSurface> meshSurface;
    /// Which group of faces, and so which surfaces, the material's faces go to; -1 before its
    /// first use.
    int group = -1;
};

/// Reads OBJ models with their MTL materials: a mesh "ROOT" under the caller's parent, a child
/// mesh for each block of vertex lines, and a surface for each material on the child that is
/// current when the material is first used. z is negated, v flipped, and faces keep the side that
/// they show, so that a model looks as it does elsewhere.
class TOBJ {
public:
    static constexpr int MAXVERTS = 1024;
    static constexpr int TIME = 0;
    static constexpr int MATERIAL_USE_MAP = 0;

    /// Null, with a line on standard output, when the URL does not open.
    static std::shared_ptr<TMesh> LoadOBJ(const std::string& url, Handle<TEntity> parent,
                                          int flags = -1);
    /// `flags` are those of the textures, or -1 for `TGlobal3D::Texture_Flags`. Null only when the
    /// URL has no file name.
    static std::shared_ptr<TMesh> LoadOBJFromStream(platform::TStream& stream,
                                                    const std::string& url, Handle<TEntity> parent,
                                                    int flags = -1);
    /// Reads the stream to its end.
    static std::shared_ptr<TMesh> ParseObj(platform::TStream& stream, Handle<TEntity> parent);
    /// Empty, with a line on standard output, when `path` does not open.
    static std::vector<std::shared_ptr<TObjMtl>> ParseMTLLib(const std::string& path);

    // Those of the last load.
    static inline std::string MeshPath, MaterialPath, TexturePath;
    static inline int override_texflags = 0;
};

}  // namespace lumora
