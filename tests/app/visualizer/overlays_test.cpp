#include "app/picture/overlays.h"

#include <gmock/gmock.h>

#include <array>
#include <numbers>

#include "tests/support/gl_test.h"

namespace kelvane {
namespace {

using namespace lumora::test;

constexpr Color kBackground{0, 0, 51};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 128, 255};
constexpr Color kFullWhite{255, 255, 255};

class OverlaysTest : public GlTest {
protected:
    static constexpr int kWidth = 1400;
    static constexpr int kHeight = 600;

    OverlaysTest() : GlTest(kWidth, kHeight) {}

    void Draw(const OverlaySwitches& switches, StereoLevels levels = {}) {
        analyzer_.Update(spectrum_, levels);
        glClearColor(0, 0, 0.2F, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawOverlays(analyzer_, switches, kWidth, kHeight);
        frame_ = ReadFrame();
    }

    /// The left, top, width and height of the run of `color` in the row and column of a pixel.
    std::array<int, 4> Extent(int x, int y, Color color) const {
        const auto reach = [&](int dx, int dy) {
            int steps = 0;
            while (x + dx * steps >= 0 && y + dy * steps >= 0 &&
                   IsColor(color).Matches(frame_.At(x + dx * steps, y + dy * steps))) {
                ++steps;
            }
            return steps;
        };
        return {x - reach(-1, 0) + 1, y - reach(0, -1) + 1, reach(-1, 0) + reach(1, 0) - 1,
                reach(0, -1) + reach(0, 1) - 1};
    }

    std::array<float, kSpectrumBins> spectrum_{};
    SpectrumAnalyzer analyzer_;
    Frame frame_;
};

using Box = std::array<int, 4>;

TEST_F(OverlaysTest, SilenceGivesALargeTrebleCircleAndNoMeter) {
    Draw({.waveform = false, .analyzer = false});
    EXPECT_EQ(Extent(550, 300, kRed), (Box{525, 275, 50, 50}));
    EXPECT_EQ(Extent(700, 300, kGreen), (Box{675, 275, 50, 50}));
    EXPECT_EQ(Extent(850, 300, kBlue), (Box{775, 225, 150, 150}));
    EXPECT_NEAR(frame_.Count(IsColor(kBlue)), std::numbers::pi * 75 * 75, 100);
    EXPECT_EQ(frame_.Count(IsColor(kFullWhite)), 0);
}

TEST_F(OverlaysTest, TheMeterGrowsToBothSidesAtItsOwnScale) {
    Draw({}, {.left = 15'000, .right = 3'000});
    EXPECT_EQ(Extent(700, 370, kFullWhite), (Box{600, 360, 120, 20}));
}

TEST_F(OverlaysTest, BarsAreMarkedAtEveryOctave) {
    spectrum_[110] = 0.5F;
    Draw({.waveform = false, .visualizer = false});
    EXPECT_EQ(Extent(890, 200, kFullWhite), (Box{880, 180, 29, 87}));
    EXPECT_EQ(Extent(1340, 200, kBlack), (Box{1330, 180, 29, 87}));
    for (int x = 100; x < 1360; x += 210) EXPECT_EQ(Extent(x, 200, kRed), (Box{x, 180, 2, 87}));
    EXPECT_EQ(frame_.Count(testing::Not(IsColor(kBackground))), 42 * 29 * 87);
}

TEST_F(OverlaysTest, TheStripHasTwoHalvesAndARedLine) {
    spectrum_[110] = 0.5F;
    Draw({.visualizer = false, .analyzer = false}, {.left = 3'200, .right = 3'200});
    EXPECT_EQ(Extent(110, 10, kFullWhite), (Box{110, 0, 1, 32}));
    EXPECT_EQ(Extent(110, 40, {100, 100, 100}), (Box{110, 33, 1, 32}));
    EXPECT_EQ(Extent(110, 32, kRed), (Box{0, 32, 512, 1}));
    EXPECT_EQ(frame_.Count(testing::Not(IsColor(kBackground))), 512 * 65);
}

}  // namespace
}  // namespace kelvane
