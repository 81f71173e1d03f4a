#pragma once

#include <span>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<float> VectorFloatEntry(engine::Vector* vector, int id);
std::span<float> MatrixGridEntry(engine::Matrix* matrix, int id);
std::span<float> QuaternionFloatEntry(engine::Quaternion* quaternion, int id);

}  // namespace lumora
