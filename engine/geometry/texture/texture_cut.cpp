#include "engine/geometry/texture/texture_cut.h"

#include <algorithm>
#include <numeric>

#include "engine/core/gl/gl.h"
#include "engine/core/world/global3d.h"

namespace lumora::engine {
namespace {

using CellNumbers = std::optional<std::vector<int>>;

bool IsCubeFace(int target) {
    return target >= GL_TEXTURE_CUBE_MAP_POSITIVE_X && target <= GL_TEXTURE_CUBE_MAP_NEGATIVE_Z;
}

CellNumbers FaceNumbers(const TextureCut& cut, int cell_count) {
    if (cut.width != cut.height) return std::nullopt;
    std::vector<int> numbers;
    for (int face = 0; face < CubeLayout::kFaces; ++face) {
        if (cut.cube.cells[face] < 0 || !IsCubeFace(cut.cube.targets[face])) return std::nullopt;
        numbers.push_back(cut.cube.cells[face] % cell_count);
    }
    return numbers;
}

CellNumbers ConsecutiveNumbers(const TextureCut& cut, int cell_count) {
    const int fewest = cut.kind == TextureCut::Kind::kSlices ? 0 : 1;
    if (cut.first < 0 || cut.count < fewest) return std::nullopt;
    int first = cut.first;
    if (cut.overrun == TextureCut::Overrun::kWrapAround) first %= cell_count;
    if (cut.overrun == TextureCut::Overrun::kLastCell) first = std::min(first, cell_count - 1);
    if (cut.count > cell_count - first) return std::nullopt;
    std::vector<int> numbers(cut.count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

}  // namespace

CubeLayout CubeLayout::OfWorld() {
    return {Global3D::cubemap_frame, Global3D::cubemap_face, Global3D::cubemap_flip != 0};
}

TextureCut TextureCut::Frames(int width, int height, int first, int count, Overrun overrun) {
    return {Kind::kFrames, width, height, first, count, overrun};
}

TextureCut TextureCut::CubeFaces(int width, int height, const CubeLayout& layout) {
    return {.kind = Kind::kCubeFaces, .width = width, .height = height, .cube = layout};
}

TextureCut TextureCut::Slices(int width, int height, int count) {
    return {.kind = Kind::kSlices, .width = width, .height = height, .count = count};
}

std::optional<std::vector<PixelRect>> TextureCut::Cells(int image_width, int image_height) const {
    if (kind == Kind::kWhole) return std::vector{PixelRect{0, 0, image_width, image_height}};
    if (!PixelRect{0, 0, width, height}.LiesInside(image_width, image_height)) return std::nullopt;

    const int columns = image_width / width;
    const int cell_count = columns * (image_height / height);
    const CellNumbers numbers = kind == Kind::kCubeFaces ? FaceNumbers(*this, cell_count)
                                                         : ConsecutiveNumbers(*this, cell_count);
    if (!numbers) return std::nullopt;

    std::vector<PixelRect> cells;
    for (const int number : *numbers) {
        cells.push_back({number % columns * width, number / columns * height, width, height});
    }
    return cells;
}

}  // namespace lumora::engine
