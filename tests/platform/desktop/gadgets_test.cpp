#include <memory>
#include <string>

#include "platform/gui/canvas.h"
#include "platform/gui/containers.h"
#include "platform/gui/controls.h"
#include "tests/support/gl_test.h"
#include "tests/support/wait_until.h"
#include "tests/support/xdotool.h"

namespace lumora::platform {
namespace {

using test::WaitUntil;
using test::Xdotool;

class Gadgets : public testing::Test {
protected:
    static std::string Focus() {
        PollSystem();
        return test::FocusWindow("Gadgets");
    }

    static bool Posts(const Gadget& source, EventId id = EventId::kGadgetAction) {
        return WaitUntil([&] { return PollEvent() == Event{.id = id, .source = &source}; });
    }

    Window window_{"Gadgets", {100, 100, 400, 240}};
    Panel panel_{"Panel", {10, 10, 380, 220}, window_};
};

TEST_F(Gadgets, FocusedButtonAnswersSpaceAndEnter) {
    const TextField first_in_line("", {10, 10, 200, 20}, panel_);
    Button button("Start", {280, 160, 80, 30}, panel_);
    button.Activate();
    Focus();
    for (const char* key : {"space", "Return", "KP_Enter"}) {
        Xdotool({"key", key});
        EXPECT_TRUE(Posts(button)) << key;
    }
}

TEST_F(Gadgets, ClickTogglesACheckBoxPlacedInItsPanel) {
    const Bounds shape{10, 115, 120, 20};
    const CheckBox box("Option", shape, panel_, true);
    EXPECT_EQ(box.shape(), shape);

    const Bounds area = panel_.ClientArea();
    test::Click(Focus(), area.x + shape.x + 5, area.y + shape.y + 5);
    EXPECT_TRUE(Posts(box));
    EXPECT_FALSE(box.checked());
}

TEST_F(Gadgets, ComboBoxTakesAnyTextAsOneItem) {
    ComboBox combo({140, 115, 220, 32}, panel_);
    combo.AddItem("same");
    EXPECT_EQ(combo.selected_index(), ComboBox::kNoSelection);
    combo.Select(0);
    for (int round = 0; round < 20; ++round) {
        for (const char* text : {"same", "a/b", "_c & d|e"}) combo.AddItem(text);
    }
    EXPECT_EQ(combo.item_count(), 61);
    combo.Select(61);
    EXPECT_EQ(combo.selected_index(), 0);
}

TEST_F(Gadgets, CloseBoxPostsAnEventAndEscapeDoesNot) {
    Focus();
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(WaitUntil([] {
        const auto event = PollEvent();
        EXPECT_FALSE(event && event->IsQuit());
        return event && event->id == EventId::kKeyUp;
    }));
    test::CloseFocusedWindow();
    EXPECT_TRUE(Posts(window_, EventId::kWindowClose));
}

TEST_F(Gadgets, CanvasFillsAReshapedWindowAndFollowsIt) {
    const std::string id = Focus();
    const auto has_size = [&](int width, int height) {
        const std::string size = std::to_string(width) + 'x' + std::to_string(height);
        return WaitUntil([&] {
            Flip();
            return Xdotool({"getwindowgeometry", id}).find(size) != std::string::npos &&
                   GraphicsWidth() == width && GraphicsHeight() == height;
        });
    };
    panel_.Hide();
    window_.SetShape({50, 50, 640, 480});
    Canvas canvas({0, 0, 640, 480}, window_);
    canvas.FollowWindowEdges();
    canvas.Activate();
    canvas.MakeCurrent();
    EXPECT_EQ(GraphicsWidth(), 640);
    ASSERT_TRUE(has_size(640, 480));

    glClear(GL_COLOR_BUFFER_BIT);
    glRectf(-1, -1, 1, 1);
    EXPECT_EQ(test::ReadFrame().Count(test::IsColor(255, 255, 255)), 640 * 480);

    window_.SetShape({50, 50, 320, 200});
    EXPECT_TRUE(has_size(320, 200));
}

TEST_F(Gadgets, WindowMayEndBeforeItsChildren) {
    auto window = std::make_unique<Window>("Brief", Bounds{0, 0, 64, 64});
    Label label("Text", {0, 0, 64, 20}, *window);
    Canvas canvas({0, 20, 64, 44}, *window);
    canvas.MakeCurrent();

    window.reset();
    EXPECT_EQ(CurrentGraphics(), nullptr);
    EXPECT_THROW(canvas.MakeCurrent(), DisplayError);
    label.SetText("Still harmless");
}

}  // namespace
}  // namespace lumora::platform
