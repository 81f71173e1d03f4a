#pragma once

#include <array>
#include <cstddef>

#include "engine/loaders/formats/byte_reader.h"
#include "engine/loaders/formats/model_data.h"

namespace lumora::formats {

/// Reads a float; one that is not finite becomes 0.
inline float ReadFiniteFloat(ByteReader& reader) { return FiniteOrZero(reader.ReadFloat()); }

template <std::size_t kCount>
std::array<float, kCount> ReadFiniteFloats(ByteReader& reader) {
    std::array<float, kCount> values;
    for (float& value : values) value = ReadFiniteFloat(reader);
    return values;
}

}  // namespace lumora::formats
