#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/loaders/formats/surface_section.h"

namespace lumora::engine {

class Mesh;
class Surface;
class Texture;

/// What the engine's model readers share: how they open a model, find its textures and turn the
/// parsers' sections into surfaces.
namespace native {

/// An opened model file: its bytes and the folder that its textures are looked for in.
struct ModelFile {
    std::vector<std::uint8_t> bytes;
    std::string folder;  ///< Without a trailing slash; empty for the working directory.
};

/// Opens a model as the engine opens resource files, so that its folder becomes the resource
/// directory. Nothing, with the engine's error line, when it cannot be read.
std::optional<ModelFile> ReadModelFile(std::string name);

/// Loads a texture that a model names. The name may be a path from another machine, and its case
/// may differ from the file's: it is looked for as written, then by its last part in the model's
/// folder, then as the file there whose name differs only in case (also in an archive's folder).
/// `record` is used as `Texture::LoadTexture` uses it, and freed when nothing loads.
Texture* LoadModelTexture(const ModelFile& model, const std::string& name, int flags,
                          Texture* record = nullptr);

/// A new surface of `mesh` with the section's vertices and triangles. `describe(Surface&, int
/// index, std::uint32_t source)` gives the vertex `index` its values from the file's vertex
/// `source`; it runs after `AddVertex` has made the vertex white, without normal, at the origin.
/// Corners are given in the file's order; with `reverse_corners` last corner first.
template <class Describe>
Surface& AddSection(Mesh& mesh, const formats::SurfaceSection& section, const Describe& describe,
                    bool reverse_corners = false);

}  // namespace native
}  // namespace lumora::engine

#include "engine/loaders/native/model_reading_impl.h"
