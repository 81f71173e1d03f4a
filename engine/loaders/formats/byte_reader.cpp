#include "engine/loaders/formats/byte_reader.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace lumora::formats {
namespace {

template <typename Unsigned>
Unsigned ReadLittleEndian(ByteReader& reader) {
    const ByteSpan bytes = reader.ReadBytes(sizeof(Unsigned));
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
        value |= static_cast<Unsigned>(static_cast<Unsigned>(bytes[i]) << (CHAR_BIT * i));
    }
    return value;
}

}  // namespace

void ByteReader::Seek(std::size_t offset) {
    Require(offset <= size(), "an offset lies outside the data");
    position_ = offset;
}

std::uint16_t ByteReader::ReadU16() { return ReadLittleEndian<std::uint16_t>(*this); }

std::uint32_t ByteReader::ReadU32() { return ReadLittleEndian<std::uint32_t>(*this); }

float ByteReader::ReadFloat() { return std::bit_cast<float>(ReadU32()); }

double ByteReader::ReadDouble() {
    return std::bit_cast<double>(ReadLittleEndian<std::uint64_t>(*this));
}

ByteSpan ByteReader::ReadBytes(std::size_t count) {
    Require(count <= remaining(), "the data ends too early");
    const ByteSpan bytes = bytes_.subspan(position_, count);
    position_ += count;
    return bytes;
}

std::string ByteReader::ReadCString() {
    const std::size_t length = AsText(bytes_.subspan(position_)).find('\0');
    Require(length != std::string_view::npos, "a text has no end");
    return ReadFixedString(length + 1);
}

std::string ByteReader::ReadFixedString(std::size_t length) {
    const std::string_view field = AsText(ReadBytes(length));
    return std::string(field.substr(0, field.find('\0')));
}

std::size_t ByteReader::CheckCount(std::int64_t count, std::size_t record_size) const {
    const std::size_t room = remaining() / std::max<std::size_t>(record_size, 1);
    Require(count >= 0 && static_cast<std::uint64_t>(count) <= room, "a count exceeds the data");
    return static_cast<std::size_t>(count);
}

}  // namespace lumora::formats
