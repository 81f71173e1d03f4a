#pragma once

#include <cstdint>
#include <span>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<int> SurfaceIntEntry(engine::Surface* surface, int id);
std::span<unsigned> SurfaceBufferIdsEntry(engine::Surface* surface, int id);
engine::Brush* SurfaceBrushEntry(engine::Surface* surface, int id);
engine::Shader* SurfaceShaderEntry(engine::Surface* surface, int id);

// The caller may write what these give, so the array is checked and uploaded again at the next
// draw.
std::span<float> SurfaceFloatArrayEntry(engine::Surface* surface, int id);
std::span<std::uint16_t> SurfaceShortArrayEntry(engine::Surface* surface, int id);

// Those with a result give the array's first element. New elements are 0.
void SurfaceFloatArrayAddEntry(engine::Surface* surface, int id, float value);
float* SurfaceFloatArrayResizeEntry(engine::Surface* surface, int id, int count);
int* SurfaceIntArrayResizeEntry(engine::Surface* surface, int id, int count);
/// Appends the same array of `source`. Serves only the arrays that are drawn.
float* SurfaceFloatArrayCopyEntry(engine::Surface* surface, int id, engine::Surface* source);

}  // namespace lumora
