#include "app/analysis/spectrum_analyzer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <map>
#include <utility>

namespace kelvane {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::Pair;

// The expected values come from ln(1 + m) * exp(1 + m) on a calculator:
// 0.0027196 for m = 0.001, 0.0273196 for 0.01, 0.2863276 for 0.1 and 1.8171685 for 0.5.

class SpectrumAnalyzerTest : public ::testing::Test {
protected:
    /// Runs one frame in which only the given bins sound.
    void Hear(std::initializer_list<std::pair<std::size_t, float>> tones,
              StereoLevels levels = {}) {
        std::array<float, kSpectrumBins> magnitudes{};
        for (const auto& [bin, magnitude] : tones) magnitudes[bin] = magnitude;
        analyzer_.Update(magnitudes, levels);
    }

    std::map<std::size_t, int> LitBars() const {
        std::map<std::size_t, int> bars;
        for (std::size_t note = 0; note < kNoteCount; ++note) {
            if (const int shade = analyzer_.note_shades()[note]) bars[note] = shade;
        }
        return bars;
    }

    std::array<int, 4> Texel(std::size_t row, std::size_t column) const {
        const auto* texel = &analyzer_.texture_image()[row * 2048 + column * 4];
        return {texel[0], texel[1], texel[2], texel[3]};
    }

    static auto Near(float value) { return FloatNear(value, 1e-4F); }

    SpectrumAnalyzer analyzer_;
};

TEST_F(SpectrumAnalyzerTest, SilenceShowsOnlyTheTrebleCircle) {
    Hear({{513, 1.0F}, {2047, 1.0F}});  // Above the range that is analysed.
    EXPECT_THAT(analyzer_.bands(), FieldsAre(0, 0, 1));
    EXPECT_THAT(LitBars(), IsEmpty());
    EXPECT_THAT(analyzer_.strip(), Each(FieldsAre(0, 0)));
    EXPECT_THAT(analyzer_.texture_image(), Each(0));
    EXPECT_THAT(analyzer_.meter(), FieldsAre(0, 0));
}

TEST_F(SpectrumAnalyzerTest, RowZeroSaturatesAndRowOneCarriesIntoAlpha) {
    const struct {
        std::size_t column;
        float magnitude;
        int level, low_byte, high_byte, lower_strip;
    } kCases[] = {
        {0, 0.001F, 8, 2, 0, 0},      {1, 0.01F, 83, 27, 0, 7},    {40, 0.03F, 251, 84, 0, 22},
        {41, 0.031F, 255, 87, 0, 23}, {300, 0.1F, 255, 37, 1, 75}, {511, 1.0F, 255, 124, 20, 255},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.magnitude);
        Hear({{c.column, c.magnitude}}, {.left = 16000, .right = 8000});
        EXPECT_THAT(Texel(0, c.column), ElementsAre(c.level, 0, 0, 0));
        EXPECT_THAT(Texel(1, c.column), ElementsAre(c.low_byte, 0, 0, c.high_byte));
        EXPECT_THAT(analyzer_.strip()[c.column], FieldsAre(c.level, c.lower_strip));
    }
    Hear({});
    EXPECT_THAT(analyzer_.texture_image(), Each(0));
}

TEST_F(SpectrumAnalyzerTest, OnlyTheLeftMeterIsCutToWholePixels) {
    Hear({}, {.left = 32768, .right = 225});
    EXPECT_THAT(analyzer_.meter(), FieldsAre(218, 1.5F));
}

TEST_F(SpectrumAnalyzerTest, ABinLightsTheNoteNearestToItsByteOffset) {
    const std::pair<std::size_t, std::size_t> kNoteOfBin[] = {
        {9, 1}, {10, 2}, {14, 5}, {103, 25}, {105, 26}, {116, 26}, {117, 27}, {466, 40}};
    for (const auto& [bin, note] : kNoteOfBin) {
        analyzer_ = {};
        Hear({{bin, 0.01F}});
        EXPECT_THAT(LitBars(), ElementsAre(Pair(note, 255))) << "bin " << bin;
    }
    // The share of the first note, a tie between two (49 and 55), and the share of the last.
    analyzer_ = {};
    Hear({{8, 1.0F}, {13, 1.0F}, {467, 1.0F}});
    EXPECT_THAT(LitBars(), IsEmpty());
}

TEST_F(SpectrumAnalyzerTest, BarsAreShadedAgainstTheStrongestAndDecay) {
    Hear({{110, 0.5F}, {220, 0.1F}});  // The first is limited to 1; (32 * 0.28633)^2 = 83.95.
    EXPECT_THAT(LitBars(), ElementsAre(Pair(26, 255), Pair(33, 83)));
    Hear({{110, 0.5F}});  // (32 * 0.9 * 0.28633 / 1.9)^2 = 18.84.
    EXPECT_THAT(LitBars(), ElementsAre(Pair(26, 255), Pair(33, 18)));
}

TEST_F(SpectrumAnalyzerTest, BarsGoDarkAfterTheMusicHasEnded) {
    Hear({{110, 0.5F}, {220, 0.1F}});
    for (int frame = 0; frame < 180; ++frame) Hear({});
    EXPECT_THAT(LitBars(), IsEmpty());
}

TEST_F(SpectrumAnalyzerTest, BandsPartBetweenTheRightBins) {
    const std::pair<std::size_t, int> kBandOfBin[] = {{0, 0},  {18, 0}, {19, 1},
                                                      {62, 1}, {63, 2}, {512, 2}};
    for (const auto& [bin, band] : kBandOfBin) {
        SCOPED_TRACE(bin);
        analyzer_ = {};
        Hear({{5, 1.0F}, {30, 1.0F}, {100, 1.0F}});  // Sums of 1,
        Hear({{5, 1.0F}, {30, 1.0F}, {100, 1.0F}});  // then of 2 with the level carried over.
        Hear({{bin, 1.0F}});
        const auto level = [of = band](int index) { return index == of ? 1.0F : 0.5F; };
        EXPECT_THAT(analyzer_.bands(), FieldsAre(level(0), level(1), level(2)));
    }
}

TEST_F(SpectrumAnalyzerTest, BandsAreSharesOfAPeakThatNeverFalls) {
    Hear({{1, 1.0F}, {2, 1.0F}, {3, 1.0F}, {4, 1.0F}, {70, 1.0F}, {71, 1.0F}});
    EXPECT_THAT(analyzer_.bands(), FieldsAre(1, 0, 1));
    Hear({{1, 0.1F}, {512, 0.1F}});  // (1 + 0.28633) / 4, and (1 + 0.28633 e) / 2 for the top bin.
    EXPECT_THAT(analyzer_.bands(), FieldsAre(Near(0.32158F), 0, Near(0.88916F)));
    Hear({});
    EXPECT_THAT(analyzer_.bands(), FieldsAre(Near(0.08040F), 0, Near(0.44458F)));
}

TEST_F(SpectrumAnalyzerTest, BrokenSamplesLeaveNoTrace) {
    using Limits = std::numeric_limits<float>;
    Hear({{10, Limits::quiet_NaN()}, {30, -5.0F}, {110, Limits::infinity()}}, {100, 100});
    EXPECT_THAT(analyzer_.bands(), FieldsAre(0, 0, 1));
    EXPECT_THAT(LitBars(), ElementsAre(Pair(26, 255)));
    Hear({{10, 0.5F}, {30, 0.5F}});
    EXPECT_THAT(analyzer_.bands(), FieldsAre(1, 1, 1));
}

}  // namespace
}  // namespace kelvane
