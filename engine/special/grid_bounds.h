#pragma once

#include <cstdint>

namespace lumora::engine {

/// The most cells along a side of a terrain's or a geosphere's grid. Its (side + 1)² points then
/// index comfortably in a 32-bit int, and the largest grid takes about 1.2 GB for a terrain (4
/// floats a point and the bounds of its heights) and 1.6 GB for a geosphere (6 floats a point).
constexpr int kMaxGridSide = 8192;

/// A grid read from an image has at most this many points for each of its pixels, so that what
/// the grid costs follows the image: a square height map has about one point a pixel, and an image
/// of a few rows, which would ask for a square grid of its width, is refused.
constexpr int kMostGridPointsPerPixel = 4;

/// Whether a grid of `side` cells a side can be built. A side of 0 or less asks for no grid.
constexpr bool GridSideFits(int side) { return side <= kMaxGridSide; }

/// Whether an image of `width` by `height` pixels may give a grid of `side` cells a side.
constexpr bool ImageFitsGrid(int width, int height, int side) {
    if (side <= 0) return true;
    const std::int64_t points = (std::int64_t{side} + 1) * (std::int64_t{side} + 1);
    return GridSideFits(side) && points <= kMostGridPointsPerPixel * std::int64_t{width} * height;
}

}  // namespace lumora::engine
