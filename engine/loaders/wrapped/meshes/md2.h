#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/commands/binding/handle.h"
#include "engine/loaders/formats/model_data.h"
#include "platform/io/stream.h"

namespace lumora {

class TEntity;
class TMesh;

/// Reads MD2 models: one mesh with one surface that holds every frame's positions and normals,
/// one block after another, and an animation surface that shows one frame at a time. Positions
/// go through `TGlobal3D::Matrix_MD2`. No skin is loaded.
class TMD2 {
public:
    /// The format's 162 unit normals, in the axes of its positions.
    static const std::span<const formats::Float3> md2_anorms;

    /// Null, with a line on the debug log, when the URL does not open or is not an MD2 file.
    static std::shared_ptr<TMesh> LoadMD2(const std::string& url, Handle<TEntity> parent);
    /// The same on an open stream, which it leaves open.
    static std::shared_ptr<TMesh> LoadMD2FromStream(platform::TStream& stream,
                                                    const std::string& url, Handle<TEntity> parent);
    /// Reads on from just after the magic. Null for a file without frames or with more vertices
    /// than a surface holds; a file cut short raises the stream's exception, with nothing made.
    static std::shared_ptr<TMesh> ReadMD2Stream(platform::TStream& stream, Handle<TEntity> parent);
};

}  // namespace lumora
