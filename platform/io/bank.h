#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/io/little_endian.h"

namespace lumora::platform {

/// A resizable block of bytes with little-endian access at byte offsets.
/// A value that does not lie wholly inside reads as 0 and is not written.
class TBank {
public:
    explicit TBank(std::size_t size = 0) : bytes_(size) {}

    /// Aligned for any number type; valid until the next Resize.
    std::uint8_t* Buf() { return bytes_.data(); }
    const std::uint8_t* Buf() const { return bytes_.data(); }
    std::size_t Size() const { return bytes_.size(); }
    /// Keeps the contents; new bytes are 0.
    void Resize(std::size_t size) { bytes_.resize(size); }

    template <typename T>
    T Peek(std::size_t offset) const {
        return Holds(offset, sizeof(T)) ? LoadLittleEndian<T>(Buf() + offset) : T{};
    }

    template <typename T>
    void Poke(std::size_t offset, T value) {
        if (Holds(offset, sizeof(T))) StoreLittleEndian(Buf() + offset, value);
    }

private:
    bool Holds(std::size_t offset, std::size_t count) const {
        return offset <= Size() && count <= Size() - offset;
    }

    std::vector<std::uint8_t> bytes_;
};

}  // namespace lumora::platform
