#pragma once

#include <cstdint>

namespace lumora::platform {

/// The letters give the order of a pixel's bytes in memory; I is grey, A is alpha.
enum class PixelFormat { kI8 = 1, kA8, kBgr888, kRgb888, kBgra8888, kRgba8888 };

/// 0 for a value that names no format.
int BytesPerPixel(PixelFormat format);
bool HasAlpha(PixelFormat format);

inline constexpr std::uint8_t kFullChannel = 255;

/// One pixel, laid out as in PixelFormat::kRgba8888. Starts as opaque white.
struct Color {
    std::uint8_t red = kFullChannel;
    std::uint8_t green = kFullChannel;
    std::uint8_t blue = kFullChannel;
    std::uint8_t alpha = kFullChannel;

    /// An opaque colour; each component is limited to 0..255.
    static Color FromRgb(int red, int green, int blue);
    /// From and to the 32-bit value 0xAARRGGBB.
    static Color FromArgb(std::uint32_t argb);
    std::uint32_t ToArgb() const;

    bool operator==(const Color&) const = default;
};

/// A format without alpha reads as opaque, one without colour as white.
Color DecodePixel(const std::uint8_t* pixel, PixelFormat format);
/// Grey is the mean of red, green and blue.
void EncodePixel(std::uint8_t* pixel, PixelFormat format, Color color);

}  // namespace lumora::platform
