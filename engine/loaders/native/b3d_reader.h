#pragma once

#include <string>

#include "engine/loaders/native/model_reading.h"

namespace lumora::engine {

class Entity;
class Mesh;
class Surface;

/// Builds the hierarchy of a B3D file under `parent` (null: the top level) and gives its root, or
/// null when the file cannot be read, asks for too many frames or does not start with a mesh. A
/// file cut short gives what came before the cut. Every node becomes a mesh or a bone, placed
/// within its enclosing node; bones carry their keys and skin the mesh of their model.
Mesh* LoadB3DFile(const std::string& file, Entity* parent);
/// The same for a file already read.
Mesh* LoadB3DFile(const native::ModelFile& model, Entity* parent);

/// Keeps only the vertices from `vmin` to `vmax` and renumbers the triangles; does nothing to a
/// surface without triangles or with a range that its vertices do not hold.
void TrimVerts(Surface& surface);

}  // namespace lumora::engine
