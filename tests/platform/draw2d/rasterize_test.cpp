#include "platform/draw2d/rasterize.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace lumora::platform {
namespace {

constexpr PixelBox kClip{0, 0, 40, 30};

/// How often each pixel is covered.
using Coverage = std::map<std::pair<int, int>, int>;

Coverage Cover(const std::vector<PixelBox>& boxes) {
    Coverage coverage;
    for (const PixelBox& box : boxes) {
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) ++coverage[{x, y}];
        }
    }
    return coverage;
}

TEST(RasterizeTest, LinesInEveryDirectionTakeTheNearestPixelOfEachStep) {
    constexpr int kReach = 7;
    const auto nearest = [](int step, int steps, int distance) {
        return steps == 0 ? 0 : static_cast<int>(std::ceil(1.0 * step * distance / steps - 0.5));
    };
    for (int dx = -kReach; dx <= kReach; ++dx) {
        for (int dy = -kReach; dy <= kReach; ++dy) {
            for (const bool last_pixel : {false, true}) {
                const int steps = std::max(std::abs(dx), std::abs(dy));
                Coverage expected;
                for (int step = 0; step < steps + last_pixel; ++step) {
                    const int x = 35 + nearest(step, steps, dx);
                    const int y = 4 + nearest(step, steps, dy);
                    if (x < kClip.right && y >= kClip.top) expected[{x, y}] = 1;
                }
                std::vector<PixelBox> boxes;
                RasterizeLine({35.5f, 4},
                              {35.5f + static_cast<float>(dx), 4.9f + static_cast<float>(dy)},
                              last_pixel, kClip, boxes);
                ASSERT_EQ(Cover(boxes), expected) << dx << ", " << dy << ", " << last_pixel;
            }
        }
    }
}

TEST(RasterizeTest, OvalsCoverExactlyThePixelCentresInside) {
    const std::pair<Point, Point> cases[] = {{{2, 3}, {22, 23}},
                                             {{30.3f, 20.7f}, {1.2f, 11.1f}},
                                             {{-4, -5}, {45, 36}},
                                             {{5, 5}, {6, 6}}};
    for (const auto& [from, to] : cases) {
        Coverage expected;
        for (int y = 0; y < kClip.bottom; ++y) {
            for (int x = 0; x < kClip.right; ++x) {
                // The pixel centre, in units of the half axes from the oval's centre.
                const double u = (static_cast<float>(2 * x + 1) - from.x - to.x) / (to.x - from.x);
                const double v = (static_cast<float>(2 * y + 1) - from.y - to.y) / (to.y - from.y);
                if (std::hypot(u, v) < 1) expected[{x, y}] = 1;
            }
        }
        std::vector<PixelBox> boxes;
        RasterizeOval(from, to, kClip, boxes);
        EXPECT_EQ(Cover(boxes), expected) << from.x;
    }
}

TEST(RasterizeTest, WildCoordinatesGiveNothingOrAreClipped) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    std::vector<PixelBox> boxes;
    for (const float wild : {NAN, INFINITY}) {
        RasterizeRect({0, 0}, {wild, 5}, kClip, boxes);
        RasterizeOval({0, wild}, {5, 5}, kClip, boxes);
        RasterizeLine({wild, 0}, {5, 5}, true, kClip, boxes);
    }
    RasterizeOval({3, 4.5f}, {9, 4.5f}, kClip, boxes);
    EXPECT_THAT(boxes, testing::IsEmpty());

    RasterizeRect({-kHuge, -kHuge}, {kHuge, kHuge}, kClip, boxes);
    RasterizeOval({-kHuge, -kHuge}, {kHuge, kHuge}, kClip, boxes);
    RasterizeLine({-kHuge, 2}, {kHuge, 2}, true, kClip, boxes);
    EXPECT_THAT(boxes, testing::ElementsAre(kClip, kClip, PixelBox{0, 2, 40, 3}));
}

}  // namespace
}  // namespace lumora::platform
