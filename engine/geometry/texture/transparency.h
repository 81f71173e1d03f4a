#pragma once

#include <cstdint>
#include <span>

#include "engine/geometry/texture/texture_flags.h"

// These work on four-byte pixels whose last byte is alpha.

namespace lumora::engine {

/// Makes the mean of each pixel's colours its alpha.
void ApplyAlpha(std::span<std::uint8_t> pixels);

/// Makes the pixels of one colour clear.
void ApplyMask(std::span<std::uint8_t> pixels, std::uint8_t red, std::uint8_t green,
               std::uint8_t blue);

/// Guesses from a grid of samples which flag suits an image: `kMasked` when they are all opaque or
/// all clear, else `kAlpha`.
TextureFlag CheckAlpha(const std::uint8_t* pixels, int width, int height);

}  // namespace lumora::engine
