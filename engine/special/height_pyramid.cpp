#include "engine/special/height_pyramid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora::engine {
namespace {

HeightPyramid::Range Join(HeightPyramid::Range a, HeightPyramid::Range b) {
    return {std::min(a.low, b.low), std::max(a.high, b.high)};
}

constexpr HeightPyramid::Range kNothing{std::numeric_limits<float>::infinity(),
                                        -std::numeric_limits<float>::infinity()};

/// The grid point at a coordinate, taken onto 0..side.
int PointAt(float coordinate, int side) {
    if (!(coordinate > 0)) return 0;
    return coordinate >= static_cast<float>(side) ? side : static_cast<int>(coordinate);
}

}  // namespace

void HeightPyramid::Build(std::span<const float> heights, int side) {
    levels_.clear();
    side_ = std::max(side, 0);
    if (side_ == 0) return;
    int blocks = ((side_ - 1) >> kBaseShift) + 1;
    while (true) {
        levels_.push_back({blocks, std::vector<Range>(static_cast<std::size_t>(blocks) * blocks)});
        if (blocks == 1) break;
        blocks = (blocks + 1) / 2;
    }
    FillBase(heights, 0, 0, levels_[0].blocks - 1, levels_[0].blocks - 1);
    for (std::size_t level = 1; level < levels_.size(); ++level) {
        const int last = levels_[level].blocks - 1;
        FillAbove(static_cast<int>(level), 0, 0, last, last);
    }
}

void HeightPyramid::Refresh(std::span<const float> heights, int x, int z) {
    if (levels_.empty()) return;
    const auto refresh_point = [&](int px, int pz) {
        // A point borders the cells before and after it.
        const int last = levels_[0].blocks - 1;
        int x0 = std::clamp((px - 1) >> kBaseShift, 0, last),
            x1 = std::clamp(px >> kBaseShift, 0, last);
        int z0 = std::clamp((pz - 1) >> kBaseShift, 0, last),
            z1 = std::clamp(pz >> kBaseShift, 0, last);
        FillBase(heights, x0, z0, x1, z1);
        for (std::size_t level = 1; level < levels_.size(); ++level) {
            x0 >>= 1, x1 >>= 1, z0 >>= 1, z1 >>= 1;
            FillAbove(static_cast<int>(level), x0, z0, x1, z1);
        }
    };
    refresh_point(x, z);
    // The slot of (x, 0) is also that of (x - 1, side), and that of (x, side) that of (x + 1, 0).
    if (z == 0 && x > 0) refresh_point(x - 1, side_);
    if (z == side_ && x < side_) refresh_point(x + 1, 0);
}

void HeightPyramid::FillBase(std::span<const float> heights, int x0, int z0, int x1, int z1) {
    Level& base = levels_[0];
    const int cells = 1 << kBaseShift;
    for (int bx = x0; bx <= x1; ++bx) {
        for (int bz = z0; bz <= z1; ++bz) {
            Range range = kNothing;
            const int px1 = std::min((bx + 1) * cells, side_),
                      pz1 = std::min((bz + 1) * cells, side_);
            for (int px = bx * cells; px <= px1; ++px) {
                for (int pz = bz * cells; pz <= pz1; ++pz) {
                    const float height = heights[static_cast<std::size_t>(px) * side_ + pz];
                    range = Join(range, {height, height});
                }
            }
            base.ranges[static_cast<std::size_t>(bx) * base.blocks + bz] = range;
        }
    }
}

void HeightPyramid::FillAbove(int level, int x0, int z0, int x1, int z1) {
    const Level& below = levels_[level - 1];
    Level& above = levels_[level];
    for (int bx = x0; bx <= x1; ++bx) {
        for (int bz = z0; bz <= z1; ++bz) {
            Range range = kNothing;
            for (int cx = 2 * bx; cx <= std::min(2 * bx + 1, below.blocks - 1); ++cx) {
                for (int cz = 2 * bz; cz <= std::min(2 * bz + 1, below.blocks - 1); ++cz) {
                    range =
                        Join(range, below.ranges[static_cast<std::size_t>(cx) * below.blocks + cz]);
                }
            }
            above.ranges[static_cast<std::size_t>(bx) * above.blocks + bz] = range;
        }
    }
}

HeightPyramid::Range HeightPyramid::Under(float x0, float z0, float x1, float z1) const {
    if (levels_.empty()) return {};
    // The cells that hold the points, one at least.
    const auto cells = [&](float from, float to) {
        const int first = PointAt(std::min(from, to), side_);
        const int last = PointAt(std::max(from, to), side_);
        const int c0 = std::min(first, side_ - 1);
        return std::pair{c0 >> kBaseShift, (last > first ? last - 1 : c0) >> kBaseShift};
    };
    auto [bx0, bx1] = cells(x0, x1);
    auto [bz0, bz1] = cells(z0, z1);
    // The finest level at which the rectangle lies within two blocks each way.
    std::size_t level = 0;
    while (bx1 - bx0 > 1 || bz1 - bz0 > 1) {
        ++level;
        bx0 >>= 1, bx1 >>= 1, bz0 >>= 1, bz1 >>= 1;
    }
    const Level& blocks = levels_[level];
    Range range = kNothing;
    for (int bx = bx0; bx <= bx1; ++bx) {
        for (int bz = bz0; bz <= bz1; ++bz) {
            range = Join(range, blocks.ranges[static_cast<std::size_t>(bx) * blocks.blocks + bz]);
        }
    }
    return range;
}

}  // namespace lumora::engine
