#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TVoxelSprite> CreateVoxelSprite(int slices, Handle<TEntity> parent) {
    return TVoxelSprite::CreateVoxelSprite(slices, parent);
}

void VoxelSpriteMaterial(Handle<TVoxelSprite> sprite, Handle<TMaterial> material) {
    sprite->VoxelSpriteMaterial(material);
}

}  // namespace lumora
