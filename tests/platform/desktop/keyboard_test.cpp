#include "platform/input/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/display/graphics.h"
#include "platform/input/events.h"
#include "platform/input/timer.h"
#include "tests/support/gl_test.h"
#include "tests/support/wait_until.h"
#include "tests/support/xdotool.h"

namespace lumora::platform {
namespace {

using test::WaitUntil;
using test::Xdotool;

class Keyboard : public test::GlTest {
protected:
    Keyboard() { test::FocusWindow(AppTitle()); }

    /// Returns once every key sent so far has arrived.
    static void CatchUp() {
        Xdotool({"key", "F12"});
        ASSERT_TRUE(WaitUntil([] { return KeyHit(kKeyF12) > 0; }));
    }
};

TEST_F(Keyboard, QuickTapsArriveAsHitsOfTheirVirtualCodes) {
    const std::pair<std::string, int> keys[] = {
        {"F1", 112},
        {"F3", 114},
        {"Escape", 27},
        {"Left", 37},
        {"Up", 38},
        {"Right", 39},
        {"Down", 40},
        {"0", 48},
        {"9", 57},
        {"w", 87},
        {"shift+z", 90},
        {"space", 32},
        {"Return", 13},
        {"Tab", 9},
        {"Next", 34},
        {"KP_Add", 107},
        {"KP_Divide", 111},
        {"KP_Subtract", 109},
        {"KP_Multiply", 106},
        {"KP_0", 96},
        {"KP_5", 101},
    };
    for (const auto& [name, code] : keys) Xdotool({"key", name, name});
    CatchUp();

    for (const auto& [name, code] : keys) {
        EXPECT_EQ(KeyHit(code), 2) << name;
        EXPECT_EQ(KeyHit(code), 0) << name;
        EXPECT_FALSE(KeyDown(code)) << name;
    }
    EXPECT_FALSE(AppTerminate()) << "Escape is not the close box";
    EXPECT_EQ(KeyHit(-1) + KeyHit(256) + KeyDown(0), 0);
}

TEST_F(Keyboard, HeldKeyStaysDownAndIsOneHit) {
    constexpr int kWellIntoAutoRepeatMs = 1000;
    Xdotool({"keydown", "Right"});
    ASSERT_TRUE(WaitUntil([] { return KeyDown(kKeyRight); }));
    for (const auto end = MilliSecs() + kWellIntoAutoRepeatMs; MilliSecs() < end; Delay(1)) {
        ASSERT_TRUE(KeyDown(kKeyRight));
    }
    Xdotool({"keyup", "Right"});
    EXPECT_TRUE(WaitUntil([] { return !KeyDown(kKeyRight); }));
    EXPECT_EQ(KeyHit(kKeyRight), 1);
}

TEST_F(Keyboard, LosingTheFocusLetsGoOfHeldKeys) {
    Xdotool({"keydown", "Left"});
    ASSERT_TRUE(WaitUntil([] { return KeyDown(kKeyLeft); }));
    Xdotool({"getactivewindow", "windowminimize"});
    EXPECT_TRUE(WaitUntil([] { return !KeyDown(kKeyLeft); }));
    Xdotool({"keyup", "Left"});
}

TEST_F(Keyboard, CloseBoxAsksToTerminateAndLeavesTheGraphicsOpen) {
    test::CloseFocusedWindow();
    EXPECT_TRUE(WaitUntil(AppTerminate));
    EXPECT_NE(CurrentGraphics(), nullptr);
}

}  // namespace
}  // namespace lumora::platform
