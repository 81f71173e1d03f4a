#include "platform/io/memory_stream.h"

#include <algorithm>

namespace lumora::platform {

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
    count = std::min(count, bytes_.size() - position_);
    std::copy_n(bytes_.data() + position_, count, static_cast<std::uint8_t*>(buffer));
    position_ += count;
    return count;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
    if (closed_) return 0;
    bytes_.resize(std::max(bytes_.size(), position_ + count));
    std::copy_n(static_cast<const std::uint8_t*>(buffer), count, bytes_.data() + position_);
    position_ += count;
    return count;
}

std::int64_t TMemoryStream::Pos() const {
    return closed_ ? kNoPosition : static_cast<std::int64_t>(position_);
}

std::int64_t TMemoryStream::Size() const { return static_cast<std::int64_t>(bytes_.size()); }

std::int64_t TMemoryStream::Seek(std::int64_t position) {
    position_ = static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, Size()));
    return Pos();
}

void TMemoryStream::Close() {
    bytes_ = std::vector<std::uint8_t>();
    position_ = 0;
    closed_ = true;
}

}  // namespace lumora::platform
