#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/loaders/formats/directx/x_file.h"
#include "engine/loaders/formats/directx/x_templates.h"
#include "engine/loaders/formats/directx/x_transform.h"

namespace lumora::formats {

/// Interprets a Mesh block. `material_list` is its MeshMaterialList block or null, and `materials`
/// are what that list's entries stand for. Faces with a corner outside the vertices are dropped.
/// Where `transform` mirrors, every triangle's corners are given last first.
XMesh XParseMesh(const XTemplate& block, const XTransform& transform,
                 const XTemplate* material_list,
                 std::span<const std::optional<std::size_t>> materials);

}  // namespace lumora::formats
