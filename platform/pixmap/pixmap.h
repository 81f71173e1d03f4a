#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/pixmap/pixel_format.h"

namespace lumora::platform {

/// A picture in memory, top row first. Made by CreatePixmap or LoadPixmap.
class TPixmap {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    static constexpr int kDefaultAlignment = 4;

    TPixmap(Passkey, int width, int height, int pitch, PixelFormat format);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Bytes from the start of one row to the start of the next.
    int pitch() const { return pitch_; }
    PixelFormat format() const { return format_; }
    std::span<std::uint8_t> pixels() { return pixels_; }
    std::span<const std::uint8_t> pixels() const { return pixels_; }

    /// Null outside the picture.
    std::uint8_t* PixelPtr(int x, int y);
    const std::uint8_t* PixelPtr(int x, int y) const;
    /// Pixels as 0xAARRGGBB, whatever the format. Outside the picture they are 0 and stay so.
    std::uint32_t ReadPixel(int x, int y) const;
    void WritePixel(int x, int y, std::uint32_t argb);

    /// Copies `source` with its top left corner at (x, y), converting and clipping it.
    /// `source` must be another pixmap.
    void Paste(const TPixmap& source, int x, int y);
    /// A copy in `format`, with rows aligned to 4 bytes; null for a value that names no format.
    std::shared_ptr<TPixmap> Convert(PixelFormat format) const;
    /// Makes pixels() at least `size` bytes long, for compressed blocks that outgrow a tiny
    /// picture.
    void ReserveBytes(std::size_t size);

    /// The GL format of a texture that already holds this picture (0: there is none) and its name.
    /// The 2D layer draws that texture instead of the pixels.
    std::uint32_t dds_fmt = 0;
    std::uint32_t tex_name = 0;

private:
    friend std::shared_ptr<TPixmap> CreatePixmap(int, int, PixelFormat, int);

    bool Contains(int x, int y) const;
    std::size_t OffsetOf(int x, int y) const;

    int width_;
    int height_;
    int pitch_;
    PixelFormat format_;
    std::vector<std::uint8_t> pixels_;
};

/// A pixmap of zero bytes whose pitch is a multiple of `alignment`.
/// Null when a number is below 1, the format is unknown or the pixels would need 2 GiB or more.
std::shared_ptr<TPixmap> CreatePixmap(int width, int height, PixelFormat format,
                                      int alignment = TPixmap::kDefaultAlignment);

}  // namespace lumora::platform
