#pragma once

#include "engine/geometry/texture/material.h"
#include "engine/special/voxel/voxel_sprite.h"

namespace lumora {

inline engine::VoxelSprite* CreateVoxelSpriteEntry(int slices, engine::Entity* parent) {
    return engine::VoxelSprite::CreateVoxelSprite(slices, parent);
}

/// Does nothing unless `sprite` really is a voxel sprite: a copy of one is a plain mesh.
inline int VoxelSpriteMaterialEntry(engine::Entity* sprite, engine::Material* material) {
    auto* const voxels = dynamic_cast<engine::VoxelSprite*>(sprite);
    return voxels ? voxels->VoxelSpriteMaterial(material) : 0;
}

}  // namespace lumora
