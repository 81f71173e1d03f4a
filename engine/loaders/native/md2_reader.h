#pragma once

#include <string>

#include "engine/loaders/native/model_reading.h"

namespace lumora::engine {

class Entity;
class Mesh;

/// Builds a vertex-animated mesh under `parent` (null: the top level) from an MD2 file of version
/// 8: one surface that holds every frame's positions block after block, and the animation surface
/// that posing fills. Frame f is frame f of the timeline. Null when the file cannot be read, is
/// of another version or has no frames.
Mesh* LoadMD2File(const std::string& file, Entity* parent);
/// The same for a file already read.
Mesh* LoadMD2File(const native::ModelFile& model, Entity* parent);

}  // namespace lumora::engine
