#pragma once

#include <memory>

#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/mesh/mesh.h"

namespace lumora {

/// Shows 3D textures as slices through the cube from -1 to 1, facing the camera as best they can.
/// Its copies are plain meshes. commands.h tells what the operations do.
class TVoxelSprite : public EntityKind<TVoxelSprite, engine::VoxelSprite, TMesh, TMesh> {
public:
    static std::shared_ptr<TVoxelSprite> CreateVoxelSprite(int slices,
                                                           Handle<TEntity> new_parent = nullptr);
    void VoxelSpriteMaterial(Handle<TMaterial> material);
};

}  // namespace lumora
