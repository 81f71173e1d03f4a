#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace lumora::platform {

/// The number stored, low byte first, in the `sizeof(T)` bytes at `source` (of any alignment).
template <typename T>
T LoadLittleEndian(const std::uint8_t* source) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    std::memcpy(bytes.data(), source, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<T>(bytes);
}

/// Stores `value`, low byte first, in the `sizeof(T)` bytes at `target` (of any alignment).
template <typename T>
void StoreLittleEndian(std::uint8_t* target, T value) {
    std::memcpy(target, &value, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(target, target + sizeof(T));
}

}  // namespace lumora::platform
