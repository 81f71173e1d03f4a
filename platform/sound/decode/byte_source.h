#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// The bytes of an encoded file, wherever they are. One thread reads at a time; any thread may
/// cancel, or ask for sizes and the position.
class ByteSource {
public:
    ByteSource() = default;
    virtual ~ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    /// Returns the count, which is short only at the end. Waits for bytes that are on their way.
    virtual size_t ReadAt(int64_t offset, std::span<std::byte> buffer) = 0;

    virtual std::optional<int64_t> Size() const = 0;

    /// How many bytes can be read without waiting.
    virtual int64_t Available() const { return Size().value_or(0); }

    /// Whether more bytes are on their way.
    virtual bool IsArriving() const { return false; }

    /// Makes all reads, also one that is waiting, return what there is.
    virtual void Cancel() {}

    /// Background work, which may call the caller's code.
    virtual void Service() {}

    /// An exception from the caller's code cannot pass through a decoding library. It ends the
    /// bytes instead, and is thrown from here.
    virtual void RethrowFailure() const {}

    /// Up to `count` bytes; the position stays.
    std::string Peek(int64_t offset, size_t count);

    // Reading in sequence, in the manner of a C file.
    size_t Read(void* buffer, size_t count);
    int64_t Seek(int64_t offset, int whence);  ///< Returns the new position, or -1.
    int64_t Tell() const { return position_; }

    /// Whether decoding a chunk from here on might have to wait.
    bool WouldWait() const;

    /// Whether the point that lies this share of the way into the file is still to come.
    bool IsStillToArrive(double share) const;

protected:
    /// Lets a source that may be unable to move say so at the seek, and not only at the next read.
    virtual bool MoveTo(int64_t /*offset*/) { return true; }

private:
    std::atomic<int64_t> position_ = 0;
};

using OpenedBytes = Result<std::shared_ptr<ByteSource>>;

/// A part of a file whose path is UTF-8. A length of 0 reaches to the end.
OpenedBytes OpenFileBytes(const std::string& path, int64_t offset, int64_t length);

/// A copy, so that the caller may drop the memory.
OpenedBytes CopyMemoryBytes(const void* memory, int64_t length);

/// A file that the caller provides.
struct FileFunctions {
    std::function<void()> close;  ///< Called once, when the bytes are no longer needed.
    std::function<int64_t()> length;
    std::function<int(void* buffer, int length)> read;
    std::function<bool(int64_t offset)> seek;
};

OpenedBytes OpenFunctionBytes(FileFunctions functions);

}  // namespace lumora::platform::sound
