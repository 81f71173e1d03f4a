#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/dds/pixel_blocks.h"

namespace lumora::engine {

/// How an image is divided to make a texture. Its cells are numbered from 0, left to right and
/// then top to bottom.
struct TextureCut {
    enum class Kind {
        kWhole,      ///< The image as it is.
        kFrames,     ///< One 2D texture for each of `count` cells from `first` on.
        kCubeFaces,  ///< Six cells, chosen by the world's cube-map tables.
        kSlices,     ///< `count` cells stacked into a 3D texture.
    };

    static TextureCut Frames(int width, int height, int first, int count) {
        return {Kind::kFrames, width, height, first, count};
    }
    static TextureCut CubeFaces(int width, int height) { return {Kind::kCubeFaces, width, height}; }
    static TextureCut Slices(int width, int height, int count) {
        return {Kind::kSlices, width, height, 0, count};
    }

    /// The rectangles to take from an image of that size, or nothing when it does not hold them.
    std::optional<std::vector<PixelRect>> Cells(int image_width, int image_height) const;

    bool operator==(const TextureCut&) const = default;

    Kind kind = Kind::kWhole;
    int width = 0;  ///< Of one cell, in pixels.
    int height = 0;
    int first = 0;
    int count = 1;
};

}  // namespace lumora::engine
