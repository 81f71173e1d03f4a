#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TVoxelSprite> CreateVoxelSprite(int slices, Handle<TEntity> parent) {
    return TVoxelSprite::CreateVoxelSprite(slices, parent);
}

int VoxelSpriteMaterial(Handle<TVoxelSprite> sprite, Handle<TMaterial> material) {
    return sprite->VoxelSpriteMaterial(material);
}

}  // namespace lumora
