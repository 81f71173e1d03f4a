#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace lumora::formats {

using ByteSpan = std::span<const std::uint8_t>;

/// Abandons the parse of a file that is cut short or contradicts itself. It never leaves a
/// parser: `TryParse` turns it into an empty result.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `FormatError` with `problem` unless `condition` holds.
inline void Require(bool condition, const char* problem) {
    if (!condition) throw FormatError(problem);
}

/// The result of `parse()`, or nothing when it throws `FormatError`.
template <typename Parse>
std::optional<std::invoke_result_t<Parse>> TryParse(Parse parse) {
    try {
        return parse();
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

/// The same bytes, seen as characters.
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Reads little-endian values from bytes that outlive it. Whatever would reach outside them
/// throws `FormatError` and leaves the position alone.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return remaining() == 0; }

    /// Moves to `offset` from the start; the very end is allowed.
    void Seek(std::size_t offset);
    void Skip(std::size_t count) { ReadBytes(count); }

    std::uint8_t ReadU8() { return ReadBytes(1)[0]; }
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    std::int8_t ReadI8() { return static_cast<std::int8_t>(ReadU8()); }
    std::int16_t ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
    std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
    float ReadFloat();
    double ReadDouble();

    /// A view of the next `count` bytes.
    ByteSpan ReadBytes(std::size_t count);
    /// A reader confined to the next `count` bytes, which this one passes over.
    ByteReader ReadBlock(std::size_t count) { return ByteReader(ReadBytes(count)); }
    /// Text that ends with a zero byte, which is consumed too.
    std::string ReadCString();
    /// A field of `length` bytes; the text ends at the first zero byte in it, if any.
    std::string ReadFixedString(std::size_t length);

    /// Returns a count taken from the file once it is known that as many records of
    /// `record_size` bytes can still follow, which makes it safe to allocate for them.
    std::size_t CheckCount(std::int64_t count, std::size_t record_size) const;

private:
    ByteSpan bytes_;
    std::size_t position_ = 0;
};

}  // namespace lumora::formats
