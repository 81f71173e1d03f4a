#pragma once

#include <array>
#include <cstddef>

#include "engine/loaders/formats/model_data.h"

namespace lumora::formats {

inline constexpr std::size_t kMD2NormalCount = 162;

/// The unit vectors that an MD2 vertex names by index, in the same axes as its position.
extern const std::array<Float3, kMD2NormalCount> kMD2Normals;

}  // namespace lumora::formats
