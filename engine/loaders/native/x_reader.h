#pragma once

#include <string>

#include "engine/loaders/native/model_reading.h"

namespace lumora::engine {

class Entity;
class Mesh;

/// Builds one still mesh under `parent` (null: the top level) from a DirectX text file of version
/// 3.2 or 3.3: a surface for the faces of each Mesh block that have no material and one for each
/// of its materials, with the frames' matrices applied. A file with another header gives a cube
/// without parent; one that cannot be read, or nests its blocks too deep, gives null.
Mesh* LoadXFile(const std::string& file, Entity* parent);
/// The same for a file already read.
Mesh* LoadXFile(const native::ModelFile& model, Entity* parent);

}  // namespace lumora::engine
