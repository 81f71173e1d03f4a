#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/geometry/dds/pixel_blocks.h"

namespace lumora::engine {

/// Which cells of an image become which faces of a cube map.
struct CubeLayout {
    static constexpr int kFaces = 6;

    /// The layout that `Global3D` is set to.
    static CubeLayout OfWorld();

    bool operator==(const CubeLayout&) const = default;

    std::array<int, kFaces> cells{};    ///< Numbers past the last cell wrap around.
    std::array<int, kFaces> targets{};  ///< The GL target that each of `cells` goes to.
    bool flip = false;                  ///< Turns every face upside down.
};

/// How an image is divided to make a texture. Its cells are numbered from 0, left to right and
/// then top to bottom.
struct TextureCut {
    enum class Kind {
        kWhole,      ///< The image as it is.
        kFrames,     ///< One 2D texture for each of `count` cells from `first` on.
        kCubeFaces,  ///< Six square cells.
        kSlices,     ///< `count` cells stacked into a 3D texture.
    };

    /// What a `first` past the last cell stands for.
    enum class Overrun { kWrapAround, kLastCell, kFail };

    static TextureCut Frames(int width, int height, int first, int count,
                             Overrun overrun = Overrun::kWrapAround);
    static TextureCut CubeFaces(int width, int height, const CubeLayout& layout);
    static TextureCut Slices(int width, int height, int count);

    /// The rectangles to take from an image of that size, or nothing when it does not hold them.
    std::optional<std::vector<PixelRect>> Cells(int image_width, int image_height) const;

    bool operator==(const TextureCut&) const = default;

    Kind kind = Kind::kWhole;
    int width = 0;  ///< Of one cell, in pixels.
    int height = 0;
    int first = 0;
    int count = 1;
    Overrun overrun = Overrun::kWrapAround;
    CubeLayout cube{};
};

}  // namespace lumora::engine
