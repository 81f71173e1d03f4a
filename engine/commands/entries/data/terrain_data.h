#pragma once

#include <span>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<int> TerrainIntEntry(engine::Entity* terrain, int id);
/// Also the height and record arrays, whole.
std::span<float> TerrainFloatEntry(engine::Entity* terrain, int id);
engine::Entity* TerrainCameraEntry(engine::Entity* terrain, int id);
engine::Shader* TerrainShaderEntry(engine::Entity* terrain, int id);

engine::Entity* TerrainListItemEntry(int class_id, int list, int* cursor, engine::Entity* fallback);

}  // namespace lumora
