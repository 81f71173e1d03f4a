#include "engine/special/height_pyramid.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumora::test {
namespace {

using engine::HeightPyramid;

/// Heights of a grid of `side` cells, laid out as a terrain's, from a formula of the point.
std::vector<float> Grid(int side, float (*height)(int, int)) {
    std::vector<float> heights(static_cast<std::size_t>(side + 1) * (side + 1));
    for (int x = 0; x <= side; ++x) {
        for (int z = 0; z <= side; ++z)
            heights[static_cast<std::size_t>(x) * side + z] = height(x, z);
    }
    return heights;
}

float Bumpy(int x, int z) { return std::sin(static_cast<float>(x * 7 + z * 13)); }

/// Checks that every rectangle of points has its range held by the pyramid's.
void ExpectHoldsEveryRectangle(const HeightPyramid& pyramid, const std::vector<float>& heights,
                               int side) {
    for (int x0 = 0; x0 <= side; ++x0) {
        for (int x1 = x0; x1 <= side; x1 += 1 + (x1 - x0) / 2) {
            for (int z0 = 0; z0 <= side; z0 += 3) {
                for (int z1 = z0; z1 <= side; z1 += 1 + (z1 - z0)) {
                    const HeightPyramid::Range range =
                        pyramid.Under(static_cast<float>(x0) + 0.5f, static_cast<float>(z0),
                                      static_cast<float>(x1) + 0.25f, static_cast<float>(z1));
                    for (int x = x0; x <= x1; ++x) {
                        for (int z = z0; z <= z1; ++z) {
                            const float height = heights[static_cast<std::size_t>(x) * side + z];
                            ASSERT_LE(range.low, height)
                                << x0 << ".." << x1 << ", " << z0 << ".." << z1;
                            ASSERT_GE(range.high, height)
                                << x0 << ".." << x1 << ", " << z0 << ".." << z1;
                        }
                    }
                }
            }
        }
    }
}

TEST(HeightPyramids, HoldTheHeightsUnderEveryRectangleAlsoAfterAChange) {
    for (const int side : {5, 16, 33}) {
        SCOPED_TRACE(side);
        std::vector<float> heights = Grid(side, Bumpy);
        HeightPyramid pyramid;
        pyramid.Build(heights, side);
        ExpectHoldsEveryRectangle(pyramid, heights, side);

        // Raise and lower single points, among them those that share a slot.
        for (const auto& [x, z, height] : {std::tuple{0, 0, 5.0f},
                                           {side / 2, side, -4.0f},
                                           {side, side, 3.0f},
                                           {side / 2 + 1, 0, 7.0f}}) {
            heights[static_cast<std::size_t>(x) * side + z] = height;
            pyramid.Refresh(heights, x, z);
            ExpectHoldsEveryRectangle(pyramid, heights, side);
        }
        // A lowered peak leaves the range.
        heights[0] = 0;
        pyramid.Refresh(heights, 0, 0);
        EXPECT_LT(pyramid.Under(0, 0, 0, 0).high, 5);
    }
}

TEST(HeightPyramids, ReadTheRangeOfASmallRectangleFromItsNeighbourhood) {
    constexpr int kSide = 64;
    // One peak in a flat grid.
    std::vector<float> heights =
        Grid(kSide, [](int x, int z) { return x == 40 && z == 9 ? 1.0f : 0.0f; });
    HeightPyramid pyramid;
    pyramid.Build(heights, kSide);
    EXPECT_EQ(pyramid.Under(40, 9, 40, 9).high, 1);
    EXPECT_EQ(pyramid.Under(39.5f, 8.5f, 40.5f, 9.5f).high, 1);
    // Far from it, small and large rectangles see only the flat ground.
    EXPECT_EQ(pyramid.Under(10, 50, 12, 52).high, 0);
    EXPECT_EQ(pyramid.Under(0, 32, 64, 64).high, 0);
    EXPECT_EQ(pyramid.Under(-5, -5, 100, 100).high, 1);
}

}  // namespace
}  // namespace lumora::test
