#include "platform/sound/decode/byte_source.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

namespace lumora::platform::sound {
namespace {

/// More than any decoder reads for one chunk of ordinary sound.
constexpr int64_t kReadAheadBytes = int64_t{32} * 1024;

/// The part of `buffer` that a file of `size` bytes can fill from `offset`.
std::span<std::byte> Fitting(std::span<std::byte> buffer, int64_t offset, int64_t size) {
    return buffer.first(std::clamp<int64_t>(size - offset, 0, std::ssize(buffer)));
}

class FileBytes final : public ByteSource {
public:
    FileBytes(std::ifstream file, int64_t start, int64_t size)
        : file_(std::move(file)), start_(start), size_(size) {}

    size_t ReadAt(int64_t offset, std::span<std::byte> buffer) override {
        buffer = Fitting(buffer, offset, size_);
        if (buffer.empty()) return 0;
        file_.clear();
        if (offset != next_offset_) file_.seekg(start_ + offset);  // A seek empties the buffer.
        file_.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
        next_offset_ = offset + file_.gcount();
        return file_.gcount();
    }

    std::optional<int64_t> Size() const override { return size_; }

private:
    std::ifstream file_;
    const int64_t start_;
    const int64_t size_;
    std::optional<int64_t> next_offset_;
};

class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::span<const std::byte> bytes) : bytes_(bytes.begin(), bytes.end()) {}

    size_t ReadAt(int64_t offset, std::span<std::byte> buffer) override {
        buffer = Fitting(buffer, offset, std::ssize(bytes_));
        if (!buffer.empty()) std::copy_n(bytes_.begin() + offset, buffer.size(), buffer.begin());
        return buffer.size();
    }

    std::optional<int64_t> Size() const override { return std::ssize(bytes_); }

private:
    const std::vector<std::byte> bytes_;
};

class FunctionBytes final : public ByteSource {
public:
    explicit FunctionBytes(FileFunctions functions) : functions_(std::move(functions)) {
        Guarded([this] {
            if (const int64_t length = functions_.length(); length > 0) size_ = length;
        });
    }

    ~FunctionBytes() override { Guarded(functions_.close); }

    size_t ReadAt(int64_t offset, std::span<std::byte> buffer) override {
        if (size_) buffer = Fitting(buffer, offset, *size_);
        if (buffer.empty() || !MoveTo(offset)) return 0;
        size_t done = 0;
        Guarded([&] {
            while (done < buffer.size()) {
                const int wanted =
                    static_cast<int>(std::min<size_t>(buffer.size() - done, INT_MAX));
                const int count = functions_.read(&buffer[done], wanted);
                if (count <= 0 || count > wanted) break;
                done += count;
            }
        });
        next_offset_ = offset + done;
        return done;
    }

    std::optional<int64_t> Size() const override { return size_; }

    void RethrowFailure() const override {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    bool MoveTo(int64_t offset) override {
        if (failure_) return false;
        if (offset == next_offset_ || (size_ && offset > *size_)) return true;
        next_offset_.reset();
        Guarded([&] {
            if (functions_.seek(offset)) next_offset_ = offset;
        });
        return next_offset_.has_value();
    }

    template <typename Action>
    void Guarded(const Action& action) {
        try {
            action();
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    const FileFunctions functions_;
    std::optional<int64_t> size_;
    std::optional<int64_t> next_offset_;
    std::exception_ptr failure_;
};

}  // namespace

std::string ByteSource::Peek(int64_t offset, size_t count) {
    std::string bytes(count, '\0');
    bytes.resize(ReadAt(offset, std::as_writable_bytes(std::span(bytes))));
    return bytes;
}

size_t ByteSource::Read(void* buffer, size_t count) {
    count = ReadAt(position_, {static_cast<std::byte*>(buffer), count});
    position_ += static_cast<int64_t>(count);
    return count;
}

int64_t ByteSource::Seek(int64_t offset, int whence) {
    const std::optional<int64_t> origin = whence == SEEK_END   ? Size()
                                          : whence == SEEK_CUR ? Tell()
                                                               : 0;
    if (!origin || offset < -*origin || offset > INT64_MAX / 2 - *origin) return -1;
    if (!MoveTo(*origin + offset)) return -1;
    return position_ = *origin + offset;
}

bool ByteSource::WouldWait() const {
    return IsArriving() && Available() < Tell() + kReadAheadBytes;
}

bool ByteSource::IsStillToArrive(double share) const {
    return IsArriving() &&
           share * static_cast<double>(Size().value_or(0)) > static_cast<double>(Available());
}

OpenedBytes OpenFileBytes(const std::string& path, int64_t offset, int64_t length) {
    if (offset < 0 || length < 0) return kErrorArgument;
    const std::filesystem::path file_path(std::u8string(path.begin(), path.end()));
    std::error_code error;  // Also set for a folder or a pipe, which have no size.
    const auto size = static_cast<int64_t>(std::filesystem::file_size(file_path, error));
    if (error) return kErrorFileOpen;
    std::ifstream file(file_path, std::ios::binary);
    if (!file) return kErrorFileOpen;
    if (offset > size) return kErrorArgument;
    const int64_t rest = size - offset;
    return std::make_shared<FileBytes>(std::move(file), offset,
                                       length == 0 ? rest : std::min(length, rest));
}

OpenedBytes CopyMemoryBytes(const void* memory, int64_t length) {
    if (!memory || length < 0) return kErrorArgument;
    return std::make_shared<MemoryBytes>(std::span(static_cast<const std::byte*>(memory), length));
}

OpenedBytes OpenFunctionBytes(FileFunctions functions) {
    return std::make_shared<FunctionBytes>(std::move(functions));
}

}  // namespace lumora::platform::sound
