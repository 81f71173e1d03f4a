#pragma once

#include <cstdint>
#include <span>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<std::uint8_t> LightByteEntry(engine::Entity* light, int id);
std::span<float> LightFloatEntry(engine::Entity* light, int id);

engine::Entity* LightListItemEntry(int class_id, int list, int* cursor, engine::Entity* fallback);

}  // namespace lumora
