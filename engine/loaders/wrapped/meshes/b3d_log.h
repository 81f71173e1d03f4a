#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/loaders/formats/b3d/b3d_file.h"

namespace lumora {

class TMesh;
class TTexture;

/// The lines that `TB3D` writes while `TGlobal3D::Log_B3D` is set: one for each chunk and record,
/// in the order they were read, then one for each mesh under `root` (null: none) and its surfaces.
/// `textures` and `texture_paths` are what each texture record loaded, and from where.
void LogB3DReading(const formats::B3DFile& file,
                   std::span<const std::shared_ptr<TTexture>> textures,
                   std::span<const std::string> texture_paths, const TMesh* root);

}  // namespace lumora
