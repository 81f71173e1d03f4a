#pragma once

#include <cstdint>
#include <span>

#include "engine/loaders/formats/dds_file.h"

// Cutting and flipping of image data as it is stored: plain pixels or S3TC blocks.

namespace lumora::engine {

/// In pixels, counted from the first stored row.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Whether the rectangle has an area and lies wholly inside an image of that size.
    bool LiesInside(int image_width, int image_height) const;
};

struct PixelFormat {
    int gl_format = 0;        ///< Anything but DXT1, DXT3 and DXT5 means plain pixels.
    int bytes_per_pixel = 0;  ///< Counts for plain pixels only.

    bool IsCompressed() const;
    /// Gives the pitch and the size of an image in this format.
    formats::BlockLayout Layout() const;
};

struct ImageView {
    std::span<const std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    PixelFormat format;
};

/// Turns an image upside down in place. Compressed rows cannot move from block to block, so a
/// last, partly filled row of blocks below whole ones stays as it is.
void FlipImage(std::span<std::uint8_t> bytes, int width, int height, PixelFormat format);

/// Copies a rectangle to `destination` as an image of its own, upside down with `flip`. Copies
/// nothing and returns false unless it lies inside the source and fits the destination.
///
/// Compressed data is cut in whole blocks, from the block that holds the rectangle's corner;
/// only a rectangle that stays within one row or column of blocks starts at its exact pixel.
bool CopyRect(const ImageView& source, const PixelRect& rect, std::span<std::uint8_t> destination,
              bool flip);

}  // namespace lumora::engine
