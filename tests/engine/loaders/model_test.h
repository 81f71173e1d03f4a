#pragma once

#include <string>

#include "engine/core/math/vector.h"
#include "engine/geometry/mesh/mesh.h"
#include "tests/support/frame.h"
#include "tests/support/temp_folder.h"

namespace lumora::test {

/// The box that the vertices of every mesh of a hierarchy fill, in world space.
struct WorldBounds {
    engine::Vector low{1e30f, 1e30f, 1e30f};
    engine::Vector high{-1e30f, -1e30f, -1e30f};
};

struct ModelCounts {
    int meshes = 0;
    int surfaces = 0;
    int vertices = 0;
    int triangles = 0;
};

WorldBounds BoundsOf(engine::Entity& root);
ModelCounts CountsOf(engine::Entity& root);

/// Whether every triangle of every mesh below `root` names vertices that its surface holds.
bool IsSound(engine::Entity& root);

/// The image that the asymmetric model's material "skin" names: four quarters of different colours,
/// none of them black.
Frame SkinImage();
inline constexpr Color kSkinTopRight{0, 0, 255};
inline constexpr Color kSkinBottomLeft{255, 255, 0};

/// Writes the sample models and their skin into `folder`.
void WriteSampleModels(const TempFolder& folder);

}  // namespace lumora::test
