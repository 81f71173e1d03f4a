#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::platform {

/// Thrown when a stream cannot deliver or take all the bytes of a value.
class TStreamException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A sequence of bytes with a position. Numbers are little-endian.
/// A closed stream is empty and has no position; using it any further is harmless.
class TStream {
public:
    static constexpr std::int64_t kNoPosition = -1;

    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    /// Transfer up to `count` bytes and return how many there were. They never throw.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;

    virtual std::int64_t Pos() const = 0;
    virtual std::int64_t Size() const = 0;
    /// Moves to `position`, limited to 0..Size(), and returns the new position.
    virtual std::int64_t Seek(std::int64_t position) = 0;
    virtual void Close() = 0;

    bool Eof() const { return Pos() == kNoPosition || Pos() >= Size(); }

    /// These transfer the whole value or throw TStreamException.
    void ReadBytes(void* buffer, std::size_t count);
    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    std::string ReadString(std::size_t length);
    void WriteBytes(const void* buffer, std::size_t count);
    /// Ends the line with a carriage return and a line feed.
    void WriteLine(std::string_view text);

    /// The text up to the next line feed or the end of the stream, without its line ending.
    std::string ReadLine();
    /// Everything from the position to the end.
    std::vector<std::uint8_t> ReadAll();
};

}  // namespace lumora::platform
