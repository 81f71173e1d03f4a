#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

#include "engine/commands/wrappers/material/texture.h"
#include "engine/core/base/flags.h"
#include "engine/geometry/texture/transparency.h"
#include "platform/pixmap/resize.h"

namespace lumora {
namespace {

/// Lets `change` work on the pixels as RGBA, whatever their format. The result is `image` if it
/// can hold alpha, else the changed copy.
TTexture::Pixmap ChangeAsRgba(const TTexture::Pixmap& image, auto change) {
    if (!image) return nullptr;
    const auto rgba = image->Convert(platform::PixelFormat::kRgba8888);
    if (!rgba) return image;
    change(rgba->pixels());
    if (!HasAlpha(image->format())) return rgba;
    image->Paste(*rgba, 0, 0);
    return image;
}

}  // namespace

int TTexture::Pow2Size(int size) {
    constexpr int kLargest = 1 << 30;
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(size, 1, kLargest))));
}

TTexture::Pixmap TTexture::AdjustPixmap(const Pixmap& image) {
    if (!image) return nullptr;
    const int new_width = Pow2Size(image->width());
    const int new_height = Pow2Size(image->height());
    const bool fits = new_width == image->width() && new_height == image->height();
    return fits ? image : platform::ResizePixmap(*image, new_width, new_height);
}

int TTexture::CheckAlpha(const Pixmap& image) {
    const Pixmap rgba = image ? image->Convert(platform::PixelFormat::kRgba8888) : nullptr;
    if (!rgba) return 0;
    return Bits(engine::CheckAlpha(rgba->pixels().data(), rgba->width(), rgba->height()));
}

TTexture::Pixmap TTexture::ApplyAlpha(const Pixmap& image, float /*discard*/) {
    return ChangeAsRgba(image, engine::ApplyAlpha);
}

TTexture::Pixmap TTexture::ApplyMask(const Pixmap& image, int blue, int green, int red) {
    return ChangeAsRgba(image, [=](std::span<std::uint8_t> pixels) {
        engine::ApplyMask(pixels, red, green, blue);
    });
}

}  // namespace lumora
