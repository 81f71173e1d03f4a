#pragma once

#include "engine/geometry/texture/material.h"
#include "engine/special/voxel/voxel_sprite.h"

namespace lumora {

inline engine::VoxelSprite* CreateVoxelSpriteEntry(int slices, engine::Entity* parent) {
    return engine::VoxelSprite::CreateVoxelSprite(slices, parent);
}

inline int VoxelSpriteMaterialEntry(engine::VoxelSprite* sprite, engine::Material* material) {
    return sprite ? sprite->VoxelSpriteMaterial(material) : 0;
}

}  // namespace lumora
