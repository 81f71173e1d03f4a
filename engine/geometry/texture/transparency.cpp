#include "engine/geometry/texture/transparency.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/geometry/texture/rgba_image.h"

namespace lumora::engine {
namespace {

enum Channel { kRed, kGreen, kBlue, kAlpha };

constexpr int kColorChannels = 3;
constexpr std::uint8_t kClear = 0;
constexpr std::uint8_t kOpaque = 255;

template <class Visit>
void ForEachPixel(std::span<std::uint8_t> pixels, Visit visit) {
    for (std::size_t at = 0; at + kRgbaBytes <= pixels.size(); at += kRgbaBytes) visit(&pixels[at]);
}

/// Both the number of samples along a side and the distance between them.
int SampleStep(int length) {
    if (length < 1) return 0;
    const auto side = static_cast<float>(length);
    return static_cast<int>(side / std::sqrt(side));
}

}  // namespace

void ApplyAlpha(std::span<std::uint8_t> pixels) {
    ForEachPixel(pixels, [](std::uint8_t* pixel) {
        pixel[kAlpha] = (pixel[kRed] + pixel[kGreen] + pixel[kBlue]) / kColorChannels;
    });
}

void ApplyMask(std::span<std::uint8_t> pixels, std::uint8_t red, std::uint8_t green,
               std::uint8_t blue) {
    ForEachPixel(pixels, [=](std::uint8_t* pixel) {
        if (pixel[kRed] == red && pixel[kGreen] == green && pixel[kBlue] == blue) {
            pixel[kAlpha] = kClear;
        }
    });
}

TextureFlag CheckAlpha(const std::uint8_t* pixels, int width, int height) {
    const int columns = SampleStep(width);
    const int rows = SampleStep(height);
    std::uint8_t lowest = kOpaque;
    std::uint8_t highest = kClear;
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* const line = pixels + RgbaSize(width, row * rows);
        for (int column = 0; column < columns; ++column) {
            const std::uint8_t alpha = line[column * columns * kRgbaBytes + kAlpha];
            lowest = std::min(lowest, alpha);
            highest = std::max(highest, alpha);
        }
    }
    return lowest == kOpaque || highest == kClear ? TextureFlag::kMasked : TextureFlag::kAlpha;
}

}  // namespace lumora::engine
