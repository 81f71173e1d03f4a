#include "platform/io/stream.h"

#include <array>

#include "platform/io/little_endian.h"

namespace lumora::platform {
namespace {

constexpr std::size_t kReadBlockSize = 4096;
constexpr std::string_view kLineEnding = "\r\n";
constexpr const char* kReadError = "Error reading from stream";
constexpr const char* kWriteError = "Error writing to stream";

template <typename T>
T ReadNumber(TStream& stream) {
    std::array<std::uint8_t, sizeof(T)> bytes;
    stream.ReadBytes(bytes.data(), bytes.size());
    return LoadLittleEndian<T>(bytes.data());
}

}  // namespace

void TStream::ReadBytes(void* buffer, std::size_t count) {
    auto* target = static_cast<std::uint8_t*>(buffer);
    for (std::size_t done = 0; done < count;) {
        const std::size_t received = Read(target + done, count - done);
        if (received == 0) throw TStreamException(kReadError);
        done += received;
    }
}

std::uint8_t TStream::ReadByte() { return ReadNumber<std::uint8_t>(*this); }
std::uint16_t TStream::ReadShort() { return ReadNumber<std::uint16_t>(*this); }
std::int32_t TStream::ReadInt() { return ReadNumber<std::int32_t>(*this); }
std::int64_t TStream::ReadLong() { return ReadNumber<std::int64_t>(*this); }
float TStream::ReadFloat() { return ReadNumber<float>(*this); }

std::string TStream::ReadString(std::size_t length) {
    // Grown as the bytes arrive, since the length usually comes from the stream itself.
    std::string text;
    while (text.size() < length) text.push_back(static_cast<char>(ReadByte()));
    return text;
}

void TStream::WriteBytes(const void* buffer, std::size_t count) {
    if (Write(buffer, count) != count) throw TStreamException(kWriteError);
}

void TStream::WriteLine(std::string_view text) {
    WriteBytes(text.data(), text.size());
    WriteBytes(kLineEnding.data(), kLineEnding.size());
}

std::string TStream::ReadLine() {
    std::string line;
    for (char next = 0; Read(&next, 1) == 1 && next != '\n';) line.push_back(next);
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

std::vector<std::uint8_t> TStream::ReadAll() {
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, kReadBlockSize> block;
    while (const std::size_t received = Read(block.data(), block.size())) {
        bytes.insert(bytes.end(), block.data(), block.data() + received);
    }
    return bytes;
}

}  // namespace lumora::platform
