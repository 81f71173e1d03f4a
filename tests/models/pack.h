#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

/// Writes binary files as nested expressions: `B3DChunk("TRIS", -1, 0, 1, 2)`.
namespace lumora::test {

using Bytes = std::vector<std::uint8_t>;

/// The characters alone, without a closing zero.
Bytes BytesOf(std::string_view text);

// Numbers are written little-endian and as wide as their type.
void Append(Bytes& bytes, std::uint8_t value);
void Append(Bytes& bytes, std::uint16_t value);
void Append(Bytes& bytes, std::uint32_t value);
void Append(Bytes& bytes, int value);
void Append(Bytes& bytes, float value);
/// Adds a closing zero.
void Append(Bytes& bytes, std::string_view text);
void Append(Bytes& bytes, const Bytes& more);

template <typename Value, std::size_t kCount>
void Append(Bytes& bytes, const std::array<Value, kCount>& values) {
    for (const Value& value : values) Append(bytes, value);
}

template <typename... Values>
Bytes Pack(const Values&... values) {
    Bytes bytes;
    (Append(bytes, values), ...);
    return bytes;
}

constexpr std::uint16_t U16(std::size_t value) { return static_cast<std::uint16_t>(value); }

/// Packs whole numbers as 16 bits each.
template <typename... Values>
Bytes Shorts(Values... values) {
    return Pack(U16(values)...);
}

template <typename... Values>
Bytes B3DChunk(std::string_view tag, const Values&... values) {
    const Bytes content = Pack(values...);
    return Pack(BytesOf(tag), static_cast<int>(content.size()), content);
}

template <typename... Values>
Bytes Chunk3DS(std::uint16_t id, const Values&... values) {
    constexpr std::size_t kHeaderSize = 6;
    const Bytes content = Pack(values...);
    return Pack(id, static_cast<int>(kHeaderSize + content.size()), content);
}

}  // namespace lumora::test
