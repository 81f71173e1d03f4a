#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/desktop.h"
#include "platform/display/graphics.h"
#include "platform/pixmap/pixmap_loader.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"
#include "tests/support/xdotool.h"

namespace lumora::test {
namespace {

using Picture = std::shared_ptr<platform::TPixmap>;

std::vector<std::string> ExampleNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(EXAMPLE_SOURCES)) {
        if (file.path().extension() == ".cpp") names.push_back(file.path().stem());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ProgramOf(const std::string& name) { return EXAMPLE_PROGRAMS "/" + name; }

/// The last frame of a run, which is expected to end well and without a complaint.
Picture RunExample(const std::string& name, int frames, std::vector<std::string> arguments = {}) {
    const TempFolder folder;
    const std::string picture = folder.PathOf("picture.png");
    arguments.insert(arguments.begin(),
                     {ProgramOf(name), "--frames", std::to_string(frames), "--picture", picture});
    Process example(arguments);
    EXPECT_EQ(example.Wait(), 0) << example.errors();
    EXPECT_EQ(example.output(), "");
    return platform::LoadPixmap(picture);
}

/// Of the rows from `top` up to `bottom`.
std::set<std::uint32_t> ColorsOf(const Picture& picture, int top, int bottom) {
    std::set<std::uint32_t> colors;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < picture->width(); ++x) colors.insert(picture->ReadPixel(x, y));
    }
    return colors;
}

/// The examples write their text above this row.
constexpr int kBelowText = 60;

void ExpectAScene(const Picture& picture) {
    constexpr std::size_t kFewestColors = 16;
    EXPECT_GE(ColorsOf(picture, kBelowText, picture->height()).size(), kFewestColors);
}

using EveryExample = testing::TestWithParam<std::string>;

TEST_P(EveryExample, DrawsAScene) {
    const Picture picture = RunExample(GetParam(), 10);
    ASSERT_NE(picture, nullptr);
    ExpectAScene(picture);
}

INSTANTIATE_TEST_SUITE_P(Examples, EveryExample, testing::ValuesIn(ExampleNames()),
                         [](const auto& example) { return example.param; });

TEST(CubeExample, TurnsUnderItsTextInAWindowAndOnTheFullScreen) {
    constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    const Picture first = RunExample("cube", 1), later = RunExample("cube", 20);
    const Picture full = RunExample("cube", 20, {"--full-screen"});
    ASSERT_TRUE(first && later && full);

    EXPECT_FALSE(
        std::equal(first->pixels().begin(), first->pixels().end(), later->pixels().begin()));
    EXPECT_EQ(full->width(), platform::DesktopMode().width);
    EXPECT_EQ(full->height(), platform::DesktopMode().height);
    for (const Picture& picture : {later, full}) {
        ExpectAScene(picture);
        EXPECT_TRUE(ColorsOf(picture, 0, kBelowText).contains(kWhite));
    }
}

TEST(CubeExample, EndsOnEscape) {
    Process cube({ProgramOf("cube")});
    FocusWindow(platform::AppTitle());
    // A key that comes while the graphics are still opening is forgotten.
    ASSERT_TRUE(WaitUntil([&] {
        Xdotool({"key", "Escape"});
        return !cube.IsRunning();
    }));
    EXPECT_EQ(cube.Wait(), 0);
}

/// How many pixels of a rectangle two pictures of one size differ in.
int Differences(const Picture& first, const Picture& second, int left, int top, int right,
                int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            count += first->ReadPixel(x, y) != second->ReadPixel(x, y);
    }
    return count;
}

TEST(RollingBallExample, KeepsTheBallOnTheCourseWhileTheFigureMarches) {
    // The program fails as soon as the ball leaves the course.
    const Picture early = RunExample("rolling_ball", 60), later = RunExample("rolling_ball", 70);
    const Picture much_later = RunExample("rolling_ball", 1500);
    ASSERT_TRUE(early && later && much_later);
    ExpectAScene(much_later);
    // The figure stands above the middle of the course, and nothing passes in front of its chest.
    EXPECT_GT(Differences(early, later, 380, 130, 480, 200), 50);
}

}  // namespace
}  // namespace lumora::test
