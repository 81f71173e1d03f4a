#include "platform/gui/message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/display/desktop.h"
#include "platform/display/graphics.h"
#include "platform/gui/theme.h"

namespace lumora::platform {
namespace {

constexpr int kMargin = 16;
constexpr int kTextWidth = 520;
constexpr int kMaxLines = 24;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 28;

/// The height that shows `text`, with a line to spare since wrapping at words wastes some room.
int TextHeight(const std::string& text) {
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    int lines = 1;
    std::istringstream stream(text);
    for (std::string line; lines < kMaxLines && std::getline(stream, line);) {
        lines += 1 + static_cast<int>(fl_width(line.c_str()) / (kTextWidth - 2 * kMargin));
    }
    return std::min(lines, kMaxLines) * fl_height();
}

}  // namespace

void ShowMessage(const std::string& text) {
    RequireThemedToolkit();
    const int text_height = TextHeight(text);
    const int width = kTextWidth + 2 * kMargin;
    const int height = text_height + kButtonHeight + 3 * kMargin;
    const Bounds desktop = DesktopClientArea();

    Fl_Text_Buffer buffer;
    buffer.text(text.c_str());
    Fl_Double_Window window(desktop.x + (desktop.width - width) / 2,
                            desktop.y + (desktop.height - height) / 2, width, height);
    Fl_Text_Display display(kMargin, kMargin, kTextWidth, text_height);
    Fl_Return_Button ok(width - kMargin - kButtonWidth, height - kMargin - kButtonHeight,
                        kButtonWidth, kButtonHeight, "OK");
    window.end();

    display.buffer(buffer);
    display.box(FL_FLAT_BOX);
    display.color(FL_BACKGROUND_COLOR);
    display.wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);
    ok.color(FL_SELECTION_COLOR);
    ok.callback([](Fl_Widget* button, void*) { button->window()->hide(); });
    window.copy_label(AppTitle().c_str());
    window.set_modal();
    window.show();
    ok.take_focus();
    while (window.shown()) Fl::wait();
}

}  // namespace lumora::platform
