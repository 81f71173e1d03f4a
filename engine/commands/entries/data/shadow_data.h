#pragma once

#include <cstdint>
#include <span>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<std::uint8_t> ShadowObjectByteEntry(engine::ShadowObject* caster, int id);
std::span<int> ShadowObjectIntEntry(engine::ShadowObject* caster, int id);
/// Given as an `engine::Entity`, as all entities are.
engine::Entity* ShadowObjectMeshEntry(engine::ShadowObject* caster, int id);
engine::Surface* ShadowObjectVolumeEntry(engine::ShadowObject* caster, int id);

engine::ShadowObject* ShadowObjectListItemEntry(int class_id, int list, int* cursor,
                                                engine::ShadowObject* fallback);

}  // namespace lumora
