#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/support/frame.h"

namespace lumora::test {

using ImagePainter = std::function<Color(int x, int y)>;

Frame PaintImage(int width, int height, const ImagePainter& paint);

/// The colour that `NumberedCells` gives a cell; each channel is 0 or 255, and none is all black.
Color CellColor(int number);
/// A grid of square cells in their `CellColor`s, numbered row by row.
Frame NumberedCells(int columns, int rows, int cell_size);

/// The bytes of a TGA file that holds the image with its alpha.
std::vector<std::uint8_t> MakeTgaFile(const Frame& image);

/// One level of a GL texture, the row at v = 0 first; the slices of a 3D texture follow one
/// another. `image_target` is GL_TEXTURE_2D, GL_TEXTURE_3D or the face of a cube map.
Frame ReadTexture(unsigned image_target, unsigned name, int level = 0);

}  // namespace lumora::test
