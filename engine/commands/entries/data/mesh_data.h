#pragma once

#include <span>
#include <vector>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<int> MeshIntEntry(engine::Entity* mesh, int id);
std::span<float> MeshFloatEntry(engine::Entity* mesh, int id);
engine::Matrix* MeshMatrixEntry(engine::Entity* mesh, int id);

int MeshListCountEntry(engine::Entity* mesh, int list);
engine::Surface* MeshListItemEntry(engine::Entity* mesh, int list, int* cursor,
                                   engine::Surface* fallback);
/// The list owns the surface from then on. `no_surfs` stays as it is.
void MeshListAddEntry(engine::Entity* mesh, int list, engine::Surface* surface);
/// A surface that leaves its last list is free-standing again.
void MeshListRemoveEntry(engine::Entity* mesh, int list, engine::Surface* surface);

using BoneArray = std::vector<engine::Ref<engine::Bone>>;

BoneArray* MeshBonesEntry(engine::Entity* mesh, int list);
BoneArray* MeshBonesResizeEntry(engine::Entity* mesh, int list, int count);
/// Null for an empty place.
engine::Entity* MeshBoneItemEntry(engine::Entity* mesh, int list, int* cursor,
                                  engine::Entity* fallback);
void MeshBoneAddEntry(engine::Entity* mesh, int list, engine::Entity* bone);
void MeshBoneRemoveEntry(engine::Entity* mesh, int list, engine::Entity* bone);
void MeshBoneSetEntry(engine::Entity* mesh, int list, int index, engine::Entity* bone);

std::span<int> SpriteIntEntry(engine::Entity* sprite, int id);
std::span<float> SpriteFloatEntry(engine::Entity* sprite, int id);

}  // namespace lumora
