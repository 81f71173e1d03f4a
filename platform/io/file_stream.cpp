#include "platform/io/file_stream.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/io/memory_stream.h"

namespace lumora::platform {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

enum class Access { kRead, kWrite };

/// Keeps the position and size itself: readers ask for them at every record.
class FileStream final : public TStream {
public:
    FileStream(FileHandle file, std::int64_t size, Access access)
        : file_(std::move(file)), size_(size), access_(access) {}

    /// A stream open for writing reads nothing, and its size stays what was written.
    std::size_t Read(void* buffer, std::size_t count) override {
        if (access_ == Access::kWrite) return 0;
        // What a file gains while it is read is not read, so that a growing file ends too.
        count = std::min(count, static_cast<std::size_t>(size_ - position_));
        if (!file_ || count == 0) return 0;
        const std::size_t received = std::fread(buffer, 1, count, file_.get());
        Advance(received);
        // The file may have shrunk or become unreadable; loops that wait for Eof() must end.
        if (received < count) size_ = position_;
        return received;
    }

    std::size_t Write(const void* buffer, std::size_t count) override {
        if (!file_ || count == 0) return 0;
        const std::size_t written = std::fwrite(buffer, 1, count, file_.get());
        Advance(written);
        return written;
    }

    std::int64_t Pos() const override { return file_ ? position_ : kNoPosition; }
    std::int64_t Size() const override { return file_ ? size_ : 0; }

    std::int64_t Seek(std::int64_t position) override {
        position = std::clamp<std::int64_t>(position, 0, size_);
        if (file_ && fseeko(file_.get(), position, SEEK_SET) == 0) position_ = position;
        return Pos();
    }

    void Close() override { file_.reset(); }

private:
    void Advance(std::size_t count) {
        position_ += static_cast<std::int64_t>(count);
        size_ = std::max(size_, position_);
    }

    FileHandle file_;
    std::int64_t size_;
    Access access_;
    std::int64_t position_ = 0;
};

}  // namespace

std::optional<std::int64_t> ReadableFileSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > static_cast<std::uintmax_t>(kLargestReadFile)) return std::nullopt;
    return static_cast<std::int64_t>(size);
}

std::unique_ptr<TStream> ReadFile(const std::string& path) {
    const std::optional<std::int64_t> size = ReadableFileSize(path);
    if (!size) return nullptr;
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) return nullptr;
    if (*size > 0) return std::make_unique<FileStream>(std::move(file), *size, Access::kRead);

    // One byte past the bound tells a file that is too large.
    std::vector<std::uint8_t> bytes =
        FileStream(std::move(file), kLargestReadFile + 1, Access::kRead).ReadAll();
    if (static_cast<std::int64_t>(bytes.size()) > kLargestReadFile) return nullptr;
    return std::make_unique<TMemoryStream>(std::move(bytes));
}

std::unique_ptr<TStream> WriteFile(const std::string& path) {
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file) return nullptr;
    // Unbuffered, so that a full disk fails the write that meets it instead of a silent close.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    return std::make_unique<FileStream>(std::move(file), 0, Access::kWrite);
}

}  // namespace lumora::platform
