#include "platform/gui/containers.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/fl_draw.H>

#include <memory>

#include "platform/display/toolkit.h"
#include "platform/gui/theme.h"

namespace lumora::platform {
namespace {

constexpr int kPanelMargin = 5;
constexpr int kPanelTitleHeight = 16;
constexpr int kPanelTitleIndent = 10;

/// Draws its title across the top edge of its frame.
class TitledFrame : public Fl_Group {
public:
    TitledFrame() : Fl_Group(0, 0, 0, 0) {
        align(FL_ALIGN_INSIDE);  // Or the window would draw the title as well.
        labelfont(FL_HELVETICA_BOLD);
        labelcolor(kAccentTextColor);
    }

private:
    int handle(int event) override {
        if (Fl_Group::handle(event)) return 1;
        const bool is_tab = event == FL_KEYDOWN && Fl::event_key() == FL_Tab;
        return is_tab && parent() && parent()->children() == 1 && WrapFocus(Fl::event_shift());
    }

    /// The toolkit does not lead Tab round from one end to the other of a window's only group.
    bool WrapFocus(bool backwards) {
        for (int step = 0; step < children(); ++step) {
            if (child(backwards ? children() - 1 - step : step)->take_focus()) return true;
        }
        return false;
    }

    void draw() override {
        if (damage() & ~FL_DAMAGE_CHILD) DrawFrame();
        draw_children();
    }

    void DrawFrame() const {
        const int half_title = kPanelTitleHeight / 2;
        fl_draw_box(FL_DOWN_FRAME, x(), y() + half_title, w(), h() - half_title, color());

        int width = 0;
        int height = 0;
        measure_label(width, height);
        if (width == 0) return;
        width += 2 * kPanelMargin;
        fl_rectf(x() + kPanelTitleIndent, y(), width, kPanelTitleHeight, color());
        draw_label(x() + kPanelTitleIndent, y(), width, kPanelTitleHeight, FL_ALIGN_CENTER);
    }
};

std::unique_ptr<Fl_Widget> MakeWindow(const Bounds& shape) {
    RequireThemedToolkit();
    return std::make_unique<Fl_Double_Window>(shape.x, shape.y, shape.width, shape.height);
}

void OnCloseBox(Fl_Widget*, void* gadget) {
    if (IsCloseRequest()) {
        PostEvent({.id = EventId::kWindowClose, .source = static_cast<Gadget*>(gadget)});
    }
}

}  // namespace

Window::Window(const std::string& title, const Bounds& shape)
    : Container(MakeWindow(shape), shape, nullptr) {
    Window::SetText(title);
    widget().callback(OnCloseBox);
    widget().show();
}

void Window::SetText(const std::string& title) { widget<Fl_Window>().copy_label(title.c_str()); }

void Window::SetShape(const Bounds& shape) {
    // The window manager holds a window to its limits, so these have to change first.
    widget<Fl_Window>().size_range(shape.width, shape.height, shape.width, shape.height);
    Container::SetShape(shape);
}

Bounds Window::ClientArea() const { return {0, 0, widget().w(), widget().h()}; }

Panel::Panel(const std::string& title, const Bounds& shape, Container& parent)
    : Container(std::make_unique<TitledFrame>(), shape, &parent) {
    SetText(title);
}

Bounds Panel::ClientArea() const {
    const Fl_Widget& frame = widget();
    return {frame.x() + kPanelMargin, frame.y() + kPanelTitleHeight, frame.w() - 2 * kPanelMargin,
            frame.h() - kPanelTitleHeight - kPanelMargin};
}

}  // namespace lumora::platform
