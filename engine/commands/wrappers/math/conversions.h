#pragma once

#include <cstring>

#include "engine/commands/wrappers/math/matrix.h"
#include "engine/commands/wrappers/math/vector.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/vector.h"

namespace lumora {

// The value types hold their own numbers, and have the engine's maths compute with them.

inline engine::Vector ToEngine(const TVector& vector) { return {vector.x, vector.y, vector.z}; }

inline TVector FromEngine(const engine::Vector& vector) { return {vector.x, vector.y, vector.z}; }

inline engine::Matrix ToEngine(const TMatrix& matrix) {
    engine::Matrix converted;
    std::memcpy(converted.data(), matrix.grid, sizeof matrix.grid);
    return converted;
}

inline void Store(const engine::Matrix& numbers, TMatrix& matrix) {
    std::memcpy(matrix.grid, numbers.data(), sizeof matrix.grid);
}

}  // namespace lumora
