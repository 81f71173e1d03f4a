#include "tests/models/pack.h"

#include <bit>

namespace lumora::test {

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

void Append(Bytes& bytes, std::uint8_t value) { bytes.push_back(value); }

void Append(Bytes& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Append(Bytes& bytes, std::uint32_t value) {
    Append(bytes, U16(value));
    Append(bytes, U16(value >> 16));
}

void Append(Bytes& bytes, int value) { Append(bytes, static_cast<std::uint32_t>(value)); }

void Append(Bytes& bytes, float value) { Append(bytes, std::bit_cast<std::uint32_t>(value)); }

void Append(Bytes& bytes, std::string_view text) {
    Append(bytes, BytesOf(text));
    bytes.push_back(0);
}

void Append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

}  // namespace lumora::test
