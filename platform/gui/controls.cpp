#include "platform/gui/controls.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>

#include <algorithm>
#include <memory>

#include "platform/gui/theme.h"

namespace lumora::platform {
namespace {

/// In buttons and menus the toolkit also reads '&', as the mark of a shortcut.
constexpr const char* kButtonMarkup = "@&";

/// Shows the focus by its colour, and answers Enter as well as Space.
class PushButton : public Fl_Button {
public:
    using Fl_Button::Fl_Button;

private:
    void draw() override {
        const Fl_Color face = Fl::focus() == this ? FL_SELECTION_COLOR : color();
        draw_box(FL_UP_BOX, value() ? fl_darker(face) : face);
        draw_label();
    }

    int handle(int event) override {
        const bool enter = Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
        if (event != FL_KEYDOWN || !enter) return Fl_Button::handle(event);
        do_callback();
        return 1;
    }
};

template <typename Widget>
std::unique_ptr<Fl_Widget> Make() {
    return std::make_unique<Widget>(0, 0, 0, 0);
}

}  // namespace

Label::Label(const std::string& text, const Bounds& shape, Container& parent)
    : Gadget(Make<Fl_Box>(), shape, &parent) {
    widget().align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    SetText(text);
}

TextField::TextField(const std::string& text, const Bounds& shape, Container& parent)
    : Gadget(Make<Fl_Input>(), shape, &parent) {
    widget<Fl_Input>().cursor_color(FL_FOREGROUND_COLOR);
    TextField::SetText(text);
    ReportActions();
}

std::string TextField::text() const { return widget<Fl_Input>().value(); }

void TextField::SetText(const std::string& text) { widget<Fl_Input>().value(text.c_str()); }

Button::Button(const std::string& text, const Bounds& shape, Container& parent)
    : Gadget(Make<PushButton>(), shape, &parent) {
    Button::SetText(text);
    ReportActions();
}

void Button::SetText(const std::string& text) {
    widget().copy_label(EscapeLabel(text, kButtonMarkup).c_str());
}

CheckBox::CheckBox(const std::string& text, const Bounds& shape, Container& parent, bool checked)
    : Gadget(Make<Fl_Check_Button>(), shape, &parent) {
    CheckBox::SetText(text);
    SetChecked(checked);
    ReportActions();
}

bool CheckBox::checked() const { return widget<Fl_Button>().value() != 0; }

void CheckBox::SetChecked(bool checked) { widget<Fl_Button>().value(checked); }

void CheckBox::SetText(const std::string& text) {
    widget().copy_label(EscapeLabel(text, kButtonMarkup).c_str());
}

ComboBox::ComboBox(const Bounds& shape, Container& parent)
    : Gadget(Make<Fl_Choice>(), shape, &parent) {
    ReportActions();
}

void ComboBox::AddItem(const std::string& text) {
    // `add` would read slashes as submenus and merge equal items; `replace` takes text as it is.
    auto& choice = widget<Fl_Choice>();
    const int selected = selected_index();
    const int index = choice.add("\n", 0, nullptr);
    choice.replace(index, EscapeLabel(text, kButtonMarkup).c_str());
    Select(selected);
}

int ComboBox::item_count() const {
    // The toolkit counts the mark that ends a list.
    return std::max(0, widget<Fl_Choice>().size() - 1);
}

void ComboBox::Select(int index) {
    if (index >= 0 && index < item_count()) widget<Fl_Choice>().value(index);
}

int ComboBox::selected_index() const { return widget<Fl_Choice>().value(); }

}  // namespace lumora::platform
