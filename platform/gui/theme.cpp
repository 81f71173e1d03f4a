#include "platform/gui/theme.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <initializer_list>
#include <mutex>

#include "platform/display/toolkit.h"

namespace lumora::platform {
namespace {

constexpr Fl_Color kWindowColor = 0x24272E00;
constexpr Fl_Color kFieldColor = 0x16181D00;
constexpr Fl_Color kTextColor = 0xE8EAEE00;
constexpr Fl_Color kAccentColor = 0x2F7DE100;
constexpr Fl_Color kOutlineColor = 0x4B515E00;
/// The share of white that lifts a button off its window.
constexpr float kRaisedLightness = 0.09F;
constexpr Fl_Fontsize kFontSize = 12;

/// A line round the box that leaves the corners out, which rounds them a little.
void DrawOutline(int x, int y, int width, int height, Fl_Color) {
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    fl_color(kOutlineColor);
    fl_xyline(x + 1, y, right - 1);
    fl_xyline(x + 1, bottom, right - 1);
    fl_yxline(x, y + 1, bottom - 1);
    fl_yxline(right, y + 1, bottom - 1);
}

void DrawSunkenBox(int x, int y, int width, int height, Fl_Color color) {
    fl_rectf(x, y, width, height, kWindowColor);
    fl_rectf(x + 1, y + 1, width - 2, height - 2, color);
    DrawOutline(x, y, width, height, color);
}

void DrawRaisedBox(int x, int y, int width, int height, Fl_Color color) {
    DrawSunkenBox(x, y, width, height, fl_color_average(FL_WHITE, color, kRaisedLightness));
}

void SetBoxes(Fl_Box_Draw_F* draw, std::initializer_list<Fl_Boxtype> types) {
    constexpr int kInset = 2;
    for (const Fl_Boxtype type : types) {
        Fl::set_boxtype(type, draw, kInset, kInset, 2 * kInset, 2 * kInset);
    }
}

void ApplyTheme() {
    Fl::scheme("gtk+");  // For its arrows and ticks; the boxes are ours.
    SetBoxes(DrawRaisedBox, {FL_UP_BOX, FL_THIN_UP_BOX});
    SetBoxes(DrawSunkenBox, {FL_DOWN_BOX, FL_THIN_DOWN_BOX});
    SetBoxes(DrawOutline, {FL_UP_FRAME, FL_THIN_UP_FRAME, FL_DOWN_FRAME, FL_THIN_DOWN_FRAME});

    // Unlike `set_color`, this also derives the greys of scroll bars from the window's colour.
    uchar red = 0;
    uchar green = 0;
    uchar blue = 0;
    Fl::get_color(kWindowColor, red, green, blue);
    Fl::background(red, green, blue);
    Fl::set_color(FL_BACKGROUND2_COLOR, kFieldColor);
    Fl::set_color(FL_FOREGROUND_COLOR, kTextColor);
    Fl::set_color(FL_SELECTION_COLOR, kAccentColor);
    FL_NORMAL_SIZE = kFontSize;

    // The file requester has alerts of its own.
    fl_message_icon()->box(FL_NO_BOX);
    fl_message_icon()->labelcolor(kAccentTextColor);
}

}  // namespace

void RequireThemedToolkit() {
    RequireToolkit();
    static std::once_flag applied;
    std::call_once(applied, ApplyTheme);
}

std::string EscapeLabel(std::string_view text, std::string_view markup) {
    std::string label;
    for (const char character : text) {
        label.append(markup.find(character) == std::string_view::npos ? 1 : 2, character);
    }
    return label;
}

}  // namespace lumora::platform
