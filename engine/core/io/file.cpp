#include "engine/core/io/file.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/io/error_line.h"
#include "platform/io/file_stream.h"
#include "platform/io/url.h"

namespace lumora::engine {
namespace {

constexpr std::uintmax_t kLargestFile = std::numeric_limits<int>::max();
static_assert(platform::kLargestReadFile <= kLargestFile, "positions are counted in int");

/// Without a trailing slash.
std::string& ResourceDirectory() {
    static std::string directory;
    return directory;
}

std::filesystem::path PathFromUtf8(const std::string& name) {
    return std::u8string(name.begin(), name.end());
}

void UseForwardSlashes(std::string& name) { std::replace(name.begin(), name.end(), '\\', '/'); }

bool IsLineBreak(int byte) { return byte == '\r' || byte == '\n'; }

std::string_view UpToZeroByte(std::string_view text) { return text.substr(0, text.find('\0')); }

std::optional<std::vector<std::uint8_t>> ContentsOf(const std::unique_ptr<File>& file) {
    if (!file) return std::nullopt;
    return file->ReadAll();
}

/// A file inside an archive, or one whose size the system does not report, read whole.
std::unique_ptr<File> ReadFileIntoMemory(const std::string& url) {
    const std::unique_ptr<platform::TStream> source = platform::ReadStream(url);
    if (!source) return nullptr;
    const std::vector<std::uint8_t> bytes = source->ReadAll();
    if (bytes.size() > kLargestFile) return nullptr;
    auto stream = std::make_unique<std::stringstream>(std::string(bytes.begin(), bytes.end()),
                                                      std::ios::in | std::ios::binary);
    return std::make_unique<File>(std::move(stream), static_cast<int>(bytes.size()),
                                  File::Mode::kRead);
}

}  // namespace

std::unique_ptr<File> File::ReadFile(const std::string& name) {
    if (platform::IsPackedUrl(name)) return ReadFileIntoMemory(name);
    // Refuses what is not a regular file, such as a pipe or a device that never ends.
    const std::optional<std::int64_t> size = platform::ReadableFileSize(name);
    if (!size) return nullptr;
    if (*size == 0) return ReadFileIntoMemory(name);
    auto stream =
        std::make_unique<std::fstream>(PathFromUtf8(name), std::ios::in | std::ios::binary);
    if (!*stream) return nullptr;
    return std::make_unique<File>(std::move(stream), static_cast<int>(*size), Mode::kRead);
}

std::unique_ptr<File> File::ReadResourceFile(std::string& name) {
    UseForwardSlashes(name);
    if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) {
        ResourceDirectory() = name.substr(0, slash);
    }
    if (name.empty()) PrintErrorLine("Error: No Filename: ");
    std::unique_ptr<File> file = ReadFile(name);
    if (!file) PrintErrorLine("Error: Can't Find Resource File: " + name);
    return file;
}

std::unique_ptr<File> File::WriteFile(const std::string& name) {
    // An archive cannot be written into.
    auto stream =
        platform::IsPackedUrl(name)
            ? nullptr
            : std::make_unique<std::fstream>(PathFromUtf8(name), std::ios::out | std::ios::binary);
    if (!stream || !*stream) {
        PrintErrorLine("Error: Can't Write File '" + name + "'");
        return nullptr;
    }
    return std::make_unique<File>(std::move(stream), 0, Mode::kWrite);
}

bool File::CloseFile(std::unique_ptr<File> file) {
    if (!file) return false;
    const bool intact = !file->stream_->bad();
    auto* const on_disk = dynamic_cast<std::fstream*>(file->stream_.get());
    return (!on_disk || on_disk->rdbuf()->close() != nullptr) && intact;
}

std::string File::ResourceFilePath(std::string name) {
    UseForwardSlashes(name);
    if (ReadFile(name)) return name;
    if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    if (!ResourceDirectory().empty()) name = ResourceDirectory() + '/' + name;
    if (ReadFile(name)) return name;
    PrintErrorLine("Error: Can't Find Resource File Path '" + name + "'");
    return {};
}

File::File(std::unique_ptr<std::iostream> stream, int size, Mode mode)
    : stream_(std::move(stream)), size_(size), mode_(mode) {}

std::uint8_t File::ReadByte() { return static_cast<std::uint8_t>(ReadUnsigned(1)); }

std::uint16_t File::ReadShort() {
    return static_cast<std::uint16_t>(ReadUnsigned(sizeof(std::uint16_t)));
}

std::int32_t File::ReadInt() {
    return static_cast<std::int32_t>(ReadUnsigned(sizeof(std::int32_t)));
}

std::int32_t File::ReadLong() {
    const std::int32_t low_half = ReadInt();
    ReadInt();
    return low_half;
}

float File::ReadFloat() { return std::bit_cast<float>(ReadInt()); }

std::string File::ReadString() {
    std::string text;
    for (int left = ReadInt(); left > 0 && !Eof() && !text.ends_with('\n'); --left) {
        text += static_cast<char>(ReadByte());
    }
    return std::string(UpToZeroByte(text));
}

std::string File::ReadLine() {
    std::string line;
    while (BytesLeft() > 0) {
        const std::uint8_t byte = ReadByte();
        if (IsLineBreak(byte)) break;
        if (byte != 0) line += static_cast<char>(byte);
    }
    if (BytesLeft() > 0 && IsLineBreak(stream_->peek())) ReadByte();
    return line;
}

std::size_t File::ReadBytes(void* destination, std::size_t element_size, std::size_t count) {
    if (element_size == 0 || BytesLeft() == 0) return 0;
    const bool all_there = count <= BytesLeft() / element_size;
    const std::size_t wanted = all_there ? count * element_size : BytesLeft();
    stream_->read(static_cast<char*>(destination), static_cast<std::streamsize>(wanted));
    const auto received = static_cast<std::size_t>(stream_->gcount());
    position_ += static_cast<int>(received);
    // A file that shrank or became unreadable ends here.
    if (received < wanted) size_ = position_;
    return received / element_size;
}

std::vector<std::uint8_t> File::ReadAll() {
    std::vector<std::uint8_t> bytes(BytesLeft());
    bytes.resize(ReadBytes(bytes.data(), 1, bytes.size()));
    return bytes;
}

void File::WriteByte(std::int32_t value) { WriteUnsigned(value, 1); }

void File::WriteShort(std::int32_t value) { WriteUnsigned(value, sizeof(std::int16_t)); }

void File::WriteInt(std::int32_t value) { WriteUnsigned(value, sizeof(std::int32_t)); }

void File::WriteLong(std::int32_t value) { WriteUnsigned(value, sizeof(std::int64_t)); }

void File::WriteFloat(float value) { WriteInt(std::bit_cast<std::int32_t>(value)); }

void File::WriteString(std::string_view text) { Write(UpToZeroByte(text)); }

void File::WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
}

void File::SeekFile(int offset) {
    if (offset >= 0 && stream_->seekg(offset)) position_ = offset;
}

std::size_t File::BytesLeft() const {
    return mode_ == Mode::kWrite || Eof() ? 0 : size_ - position_;
}

std::uint32_t File::ReadUnsigned(std::size_t byte_count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < byte_count; ++i) {
        std::uint8_t byte = 0;
        ReadBytes(&byte, 1, 1);
        value |= std::uint32_t{byte} << (CHAR_BIT * i);
    }
    return value;
}

void File::WriteUnsigned(std::uint64_t value, std::size_t byte_count) {
    std::string bytes;
    for (std::size_t i = 0; i < byte_count; ++i)
        bytes += static_cast<char>(value >> (CHAR_BIT * i));
    Write(bytes);
}

void File::Write(std::string_view bytes) {
    if (bytes.size() > kLargestFile - position_) stream_->setstate(std::ios::badbit);
    if (!stream_->write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return;
    position_ += static_cast<int>(bytes.size());
    size_ = std::max(size_, position_);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& name) {
    return ContentsOf(File::ReadFile(name));
}

std::optional<std::vector<std::uint8_t>> ReadWholeResourceFile(std::string name) {
    return ContentsOf(File::ReadResourceFile(name));
}

}  // namespace lumora::engine
