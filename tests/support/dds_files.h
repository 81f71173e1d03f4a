#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/support/frame.h"

namespace lumora::test {

/// The plain kinds name their bytes in memory order; `kBgrx` has a zero byte in place of alpha.
enum class DdsKind { kDxt1, kDxt3, kDxt5, kRgb, kBgr, kRgba, kBgra, kBgrx };

struct DdsShape {
    DdsKind kind = DdsKind::kBgra;
    int width = 4;
    int height = 4;
    int levels = 1;  ///< The largest included.
    bool cube_map = false;
};

struct DdsPixel {
    int x = 0;  ///< Within its level.
    int y = 0;
    int level = 0;
    int face = 0;
};

using DdsPainter = std::function<Color(const DdsPixel&)>;

/// The bytes of a DDS file. The compressed kinds hold two colours and two alphas in each block of
/// 4x4 pixels, and those exactly if their channels are 0 or 255 and alpha is a multiple of 17.
std::vector<std::uint8_t> MakeDdsFile(const DdsShape& shape, const DdsPainter& paint);
std::vector<std::uint8_t> MakeDdsFile(const DdsShape& shape, Color color);

}  // namespace lumora::test
