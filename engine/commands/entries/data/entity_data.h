#pragma once

#include <span>
#include <string>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<int> EntityIntEntry(engine::Entity* entity, int id);
std::span<float> EntityFloatEntry(engine::Entity* entity, int id);
const char* EntityStringEntry(engine::Entity* entity, int id);
void EntitySetStringEntry(engine::Entity* entity, int id, const std::string& text);
engine::Entity* EntityParentPointerEntry(engine::Entity* entity, int id);
engine::Brush* EntityBrushEntry(engine::Entity* entity, int id);
engine::Matrix* EntityMatrixEntry(engine::Entity* entity, int id);

/// An item entry gives the element at the cursor, which advances: the last element for a cursor
/// past the end, and `fallback` when there is none.
engine::Entity* EntityListItemEntry(int class_id, int list, int* cursor, engine::Entity* fallback);
void EntityListAddEntry(int list, engine::Entity* entity);
void EntityListRemoveEntry(int list, engine::Entity* entity);

int EntityChildCountEntry(engine::Entity* entity, int list);
engine::Entity* EntityChildItemEntry(engine::Entity* entity, int list, int* cursor,
                                     engine::Entity* fallback);
/// Changes the list alone, not the child's `parent`. Refuses to close a loop.
void EntityChildAddEntry(engine::Entity* entity, int list, engine::Entity* child);
void EntityChildRemoveEntry(engine::Entity* entity, int list, engine::Entity* child);

}  // namespace lumora
