#include <gmock/gmock.h>

#include "platform/display/desktop.h"
#include "platform/display/graphics.h"
#include "platform/input/keyboard.h"
#include "tests/support/wait_until.h"
#include "tests/support/xdotool.h"

namespace lumora::platform {
namespace {

using test::Xdotool;

TEST(FullScreen, SwitchesTheModeAndUndoesIt) {
    const DisplayMode desktop = DesktopMode();
    const DisplayMode wanted{1280, 720, 32, 60};
    EXPECT_EQ(desktop, (DisplayMode{1920, 1080, 32, 0}));
    EXPECT_THAT(DisplayModes(), testing::IsSupersetOf({desktop, wanted}));

    OpenGraphics({.width = 1280, .height = 720, .depth = 32, .hertz = 60});
    const std::string window = test::FocusWindow(AppTitle());
    EXPECT_EQ(DesktopMode(), wanted);
    EXPECT_EQ(Xdotool({"getdisplaygeometry"}), "1280 720\n");

    Xdotool({"key", "Escape"});
    EXPECT_TRUE(test::WaitUntil([] { return KeyHit(kKeyEscape) > 0; }));
    EXPECT_THAT(Xdotool({"getwindowgeometry", "--shell", window}),
                testing::HasSubstr("X=0\nY=0\nWIDTH=1280\nHEIGHT=720\n"));
    EXPECT_EQ(GraphicsHeight(), 720);

    CloseGraphics();
    EXPECT_EQ(DesktopMode(), desktop);
    EXPECT_EQ(Xdotool({"getdisplaygeometry"}), "1920 1080\n");
}

}  // namespace
}  // namespace lumora::platform
