#pragma once

#include <span>
#include <string>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<int> BrushIntEntry(engine::Brush* brush, int id);
std::span<float> BrushFloatEntry(engine::Brush* brush, int id);
const char* BrushStringEntry(engine::Brush* brush, int id);
void BrushSetStringEntry(engine::Brush* brush, int id, const std::string& text);
std::span<int> BrushCacheFrameEntry(engine::Brush* brush, int id);
engine::Texture* BrushTextureSlotEntry(engine::Brush* brush, int id, int slot);

engine::Brush* BrushListItemEntry(int class_id, int list, int* cursor, engine::Brush* fallback);

}  // namespace lumora
