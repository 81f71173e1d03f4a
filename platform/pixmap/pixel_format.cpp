#include "platform/pixmap/pixel_format.h"

#include <algorithm>
#include <initializer_list>

namespace lumora::platform {
namespace {

constexpr int kAlphaShift = 24;
constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;

}  // namespace

int BytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::kI8:
        case PixelFormat::kA8: return 1;
        case PixelFormat::kBgr888:
        case PixelFormat::kRgb888: return 3;
        case PixelFormat::kBgra8888:
        case PixelFormat::kRgba8888: return 4;
    }
    return 0;
}

bool HasAlpha(PixelFormat format) {
    return format == PixelFormat::kA8 || format == PixelFormat::kBgra8888 ||
           format == PixelFormat::kRgba8888;
}

Color Color::FromRgb(int red, int green, int blue) {
    const auto limit = [](int value) {
        return static_cast<std::uint8_t>(std::clamp<int>(value, 0, kFullChannel));
    };
    return {limit(red), limit(green), limit(blue)};
}

Color Color::FromArgb(std::uint32_t argb) {
    const auto byte_at = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return {byte_at(kRedShift), byte_at(kGreenShift), byte_at(0), byte_at(kAlphaShift)};
}

std::uint32_t Color::ToArgb() const {
    return std::uint32_t{alpha} << kAlphaShift | std::uint32_t{red} << kRedShift |
           std::uint32_t{green} << kGreenShift | blue;
}

Color DecodePixel(const std::uint8_t* pixel, PixelFormat format) {
    switch (format) {
        case PixelFormat::kI8: return {pixel[0], pixel[0], pixel[0]};
        case PixelFormat::kA8: return {.alpha = pixel[0]};
        case PixelFormat::kBgr888: return {pixel[2], pixel[1], pixel[0]};
        case PixelFormat::kRgb888: return {pixel[0], pixel[1], pixel[2]};
        case PixelFormat::kBgra8888: return {pixel[2], pixel[1], pixel[0], pixel[3]};
        case PixelFormat::kRgba8888: return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    return {};
}

void EncodePixel(std::uint8_t* pixel, PixelFormat format, Color color) {
    const auto store = [pixel](std::initializer_list<std::uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), pixel);
    };
    const auto [red, green, blue, alpha] = color;
    switch (format) {
        case PixelFormat::kI8: return store({static_cast<std::uint8_t>((red + green + blue) / 3)});
        case PixelFormat::kA8: return store({alpha});
        case PixelFormat::kBgr888: return store({blue, green, red});
        case PixelFormat::kRgb888: return store({red, green, blue});
        case PixelFormat::kBgra8888: return store({blue, green, red, alpha});
        case PixelFormat::kRgba8888: return store({red, green, blue, alpha});
    }
}

}  // namespace lumora::platform
