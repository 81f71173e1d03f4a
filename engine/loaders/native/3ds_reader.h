#pragma once

#include <string>

#include "engine/loaders/native/model_reading.h"

namespace lumora::engine {

class Entity;
class Mesh;

/// Builds one still mesh under `parent` (null: the top level) from a 3DS file: for each object a
/// surface with the faces that no material claims, and one for each of its face-material lists,
/// painted with that material. Null when the file cannot be read or is not a 3DS file.
Mesh* Load3DSFile(const std::string& file, Entity* parent);
/// The same for a file already read.
Mesh* Load3DSFile(const native::ModelFile& model, Entity* parent);

}  // namespace lumora::engine
