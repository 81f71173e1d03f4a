#pragma once

#include <span>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<int> ActionIntEntry(engine::Action* action, int id);
std::span<float> ActionFloatEntry(engine::Action* action, int id);
engine::Entity* ActionEntityEntry(engine::Action* action, int id);

engine::Action* ActionListItemEntry(int class_id, int list, int* cursor, engine::Action* fallback);

}  // namespace lumora
