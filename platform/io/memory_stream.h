#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/io/stream.h"

namespace lumora::platform {

/// A stream over bytes of its own, which grow when it is written past the end.
class TMemoryStream final : public TStream {
public:
    explicit TMemoryStream(std::vector<std::uint8_t> bytes = {}) : bytes_(std::move(bytes)) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    std::int64_t Pos() const override;
    std::int64_t Size() const override;
    std::int64_t Seek(std::int64_t position) override;
    void Close() override;

    /// Valid until the next write or close.
    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool closed_ = false;
};

}  // namespace lumora::platform
