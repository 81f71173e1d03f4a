#pragma once

#include <array>

#include "engine/core/base/ref.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {

class Material;

/// Shows 3D textures as a stack of textured slices through the cube from -1 to 1 of its own space.
///
/// It keeps three stacks, its three surfaces, with slices normal to x, y and z. A draw uses the
/// stack that faces the camera best, and from afar only every second, fourth ... slice. A stack
/// surface's index array holds quads, four indices to a slice, and its triangle count is its
/// number of slices; after the list of all slices come the thinner lists of the further levels.
class VoxelSprite : public Mesh {
public:
    static constexpr int kMaterials = 8;
    static constexpr int kStacks = 3;
    static constexpr int kLevels = 16;
    /// More would need vertex numbers beyond 16 bits.
    static constexpr int kMostSlicesAside = 8191;

    /// `slices` on each side of the centre, so 2 `slices` + 1 in each stack; 0 gives one slice at
    /// the centre, fewer none. A null parent means the top level.
    static VoxelSprite* CreateVoxelSprite(int slices, Entity* parent = nullptr);

    /// Adds a 3D texture on the next texture unit; gives the number in use. A ninth, or null, is
    /// ignored.
    int VoxelSpriteMaterial(Material* material);

    void Render() override;

    std::array<Ref<Material>, kMaterials> materials;
    int no_materials = 0;
    /// Per stack and level, where that level's list starts in the stack's index array.
    std::array<std::array<int, kLevels>, kStacks> slice_levels{};
};

}  // namespace lumora::engine
