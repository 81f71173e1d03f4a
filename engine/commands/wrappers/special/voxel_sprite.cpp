#include "engine/commands/wrappers/special/voxel_sprite.h"

#include "engine/commands/entries/voxel_entries.h"

namespace lumora {

std::shared_ptr<TVoxelSprite> TVoxelSprite::CreateVoxelSprite(int slices,
                                                              Handle<TEntity> new_parent) {
    return CreateUnder(new_parent, CreateVoxelSpriteEntry, slices);
}

void TVoxelSprite::VoxelSpriteMaterial(Handle<TMaterial> material) {
    VoxelSpriteMaterialEntry(instance, material->object());
}

}  // namespace lumora
