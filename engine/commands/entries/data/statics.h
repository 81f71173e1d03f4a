#pragma once

// The data-access entries for the statics and registries of the engine's classes. Like all
// data-access entries, they give null, 0 or an empty span for an id that they do not serve, and
// they pass every entity as an `engine::Entity`, whatever its class.

#include <cstdint>
#include <span>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

namespace class_id {
inline constexpr int kAction = 1;
inline constexpr int kBrush = 5;
inline constexpr int kCamera = 6;
inline constexpr int kCollision = 9;
inline constexpr int kEntity = 12;
inline constexpr int kWorld = 21;
inline constexpr int kLight = 25;
inline constexpr int kPick = 35;
inline constexpr int kShadowObject = 46;
inline constexpr int kTerrain = 51;
inline constexpr int kTexture = 52;
}  // namespace class_id

std::span<std::uint8_t> StaticByteEntry(int class_id, int id);
std::span<int> StaticIntEntry(int class_id, int id);
std::span<float> StaticFloatEntry(int class_id, int id);

/// A pivot: the scene root, or one of the collision code's.
engine::Entity* StaticObjectEntry(int class_id, int id);
engine::Entity* StaticEntityEntry(int class_id, int id);
engine::Entity* StaticCameraEntry(int class_id, int id);
engine::Surface* StaticSurfaceEntry(int class_id, int id);
engine::Shader* StaticShaderEntry(int class_id, int id);

int ListCountEntry(int class_id, int list);

}  // namespace lumora
