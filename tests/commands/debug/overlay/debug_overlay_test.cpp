#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "tests/commands/command_test.h"
#include "tests/support/wait_until.h"
#include "tests/support/xdotool.h"

namespace lumora::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

/// A blue cube with a green ball and a pivot below it, before the camera.
class DebugOverlay : public CommandTest {
protected:
    DebugOverlay() : CommandTest(kWidth, kHeight) {
        TDebug::InitGlobals();
        FocusWindow(platform::AppTitle());
        NameEntity(cube, "box");
        PositionEntity(cube, 0, 0, 6);
        EntityColor(cube, 0, 0, 255);
        NameEntity(ball, "ball");
        PositionEntity(ball, 2.5f, 0, 0);
        ScaleEntity(ball, 0.5f, 0.5f, 0.5f);
        EntityColor(ball, 0, 255, 0);
        NameEntity(pivot, "handle");
    }

    /// Presses the keys, waits for them, and draws a frame with the overlay.
    std::shared_ptr<TEntity> Press(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) Xdotool({"key", key});
        Xdotool({"key", "F12"});
        EXPECT_TRUE(WaitUntil([] { return KeyHit(platform::kKeyF12) > 0; }));
        RenderWorld();
        return DebugEntity(cube, camera);
    }

    /// The scene without any overlay, as a frame.
    static Frame Scene() {
        RenderWorld();
        return ReadFrame();
    }

    const std::shared_ptr<TMesh> cube = CreateCube();
    const std::shared_ptr<TMesh> ball = CreateSphere(12, cube);
    const std::shared_ptr<TPivot> pivot = CreatePivot(cube);
};

/// The text of the overlay lies in the top left quarter, in white.
int TextPixels(const Frame& frame) {
    int white = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width / 2; ++x) white += frame.At(x, y) == Color{255, 255, 255};
    }
    return white;
}

TEST_F(DebugOverlay, KeypadWalksTheFamilyAndItsSurfaces) {
    EXPECT_EQ(Press({}), cube);
    EXPECT_EQ(Press({"KP_Subtract", "KP_Subtract"}), cube);
    EXPECT_EQ(TDebug::cno, 0);
    EXPECT_EQ(Press({"KP_Add"}), ball);
    EXPECT_EQ(TDebug::surf_no, 1);
    EXPECT_EQ(Press({"KP_Multiply", "KP_Multiply"}), ball);
    EXPECT_EQ(TDebug::surf_no, 1) << "the ball has one surface";
    EXPECT_EQ(Press({"KP_Add", "KP_Add", "KP_Add"}), pivot);
    EXPECT_EQ(TDebug::cno, 2);
    EXPECT_EQ(TDebug::surf_no, 0);
    Press({"KP_Subtract", "KP_Subtract"});
    EXPECT_EQ(TDebug::cno, 0);
}

TEST_F(DebugOverlay, ShowsEachPageAndLeavesTheSceneAsItWas) {
    const Frame before = Scene();
    std::vector<Frame> pages;
    for (const std::string key : {"KP_1", "KP_2", "KP_3", "KP_4", "KP_5"}) {
        Press({key});
        pages.push_back(ReadFrame());
        EXPECT_EQ(*TGlobal3D::alpha_enable, -1);
        EXPECT_EQ(*TGlobal3D::blend_mode, -1);
    }
    const std::filesystem::path folder = std::filesystem::current_path() / "overlay_pages";
    std::filesystem::create_directories(folder);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        pages[page].SavePng(folder / ("page" + std::to_string(page + 1) + ".png"));
        EXPECT_GT(TextPixels(pages[page]), 400) << "page " << page + 1;
    }
    std::cout << "The pages are in " << folder << "\n";
    EXPECT_NE(pages[0], pages[1]);
    EXPECT_NE(pages[1], pages[2]);
    EXPECT_NE(pages[2], pages[3]);
    EXPECT_EQ(pages[3], pages[4]) << "page 5 is the camera page too";

    // From the second frame on, the red copy of the surface shows over the blue cube and the
    // translucent sphere about it, until keypad 0.
    EXPECT_THAT(before.At(kWidth / 2, kHeight / 2 + 40), IsColor(0, 0, 255));
    EXPECT_THAT(pages[1].At(kWidth / 2, kHeight / 2 + 40), IsColor(160, 0, 96, 32));
    EXPECT_GT(pages[1].At(kWidth / 2, kHeight / 2 + 80).red, 40) << "the sphere";
    Press({"KP_0"});
    EXPECT_EQ(TDebug::show_ents, 0);
    EXPECT_EQ(Scene(), before) << "with the overlay hidden, the scene looks as before";
    EXPECT_EQ(cube->brush->blue[0], 1.0f);
    EXPECT_EQ(*ball->brush->green, 1.0f);
    EXPECT_EQ(*ball->brush->red, 0.0f);
    Press({"KP_0"});
    EXPECT_EQ(TDebug::show_ents, 1);
    EXPECT_NE(Scene(), before);
}

}  // namespace
}  // namespace lumora::test
