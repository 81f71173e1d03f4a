#pragma once

#include <cstdint>
#include <span>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<int> CameraIntEntry(engine::Entity* camera, int id);
std::span<float> CameraFloatEntry(engine::Entity* camera, int id);
std::span<std::uint8_t> CameraByteEntry(engine::Entity* camera, int id);

engine::Entity* CameraListItemEntry(int class_id, int list, int* cursor, engine::Entity* fallback);
void CameraListAddEntry(int list, engine::Camera* camera);
void CameraListRemoveEntry(int list, engine::Camera* camera);

}  // namespace lumora
