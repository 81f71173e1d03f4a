#pragma once

#include <span>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<float> BoneFloatEntry(engine::Entity* bone, int id);
engine::AnimationKeys* BoneKeysEntry(engine::Entity* bone, int id);
engine::Matrix* BoneMatrixEntry(engine::Entity* bone, int id);

std::span<int> AnimationKeysIntEntry(engine::AnimationKeys* keys, int id);
std::span<float> AnimationKeysFloatEntry(engine::AnimationKeys* keys, int id);
int* AnimationKeysIntArrayResizeEntry(engine::AnimationKeys* keys, int id, int count);
float* AnimationKeysFloatArrayResizeEntry(engine::AnimationKeys* keys, int id, int count);

}  // namespace lumora
