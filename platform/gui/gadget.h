#pragma once

#include <memory>
#include <string>

#include "platform/display/desktop.h"
#include "platform/input/events.h"

class Fl_Widget;

namespace lumora::platform {

class Container;

/// A window or one of its controls. It is on the screen for as long as the object lives, and a
/// parent and its children may end in any order. Text is UTF-8, and is shown as it stands.
class Gadget : public EventSource {
public:
    virtual ~Gadget();

    virtual void SetText(const std::string& text);

    /// Relative to the parent's client area; for a window, its client area on the desktop.
    Bounds shape() const;
    virtual void SetShape(const Bounds& shape);

    void Hide();

    /// Gives the gadget the keyboard focus.
    void Activate();

protected:
    /// Takes over `widget`, and places it at `shape` in `parent` unless that is null.
    Gadget(std::unique_ptr<Fl_Widget> widget, const Bounds& shape, Container* parent);

    /// Has the widget post `EventId::kGadgetAction` whenever the user operates it.
    void ReportActions();

    template <typename Widget = Fl_Widget>
    Widget& widget() const {
        return static_cast<Widget&>(*widget_);
    }

private:
    /// The parent's client area, in the coordinates of the window that the toolkit works in.
    Bounds ParentArea() const;

    std::unique_ptr<Fl_Widget> widget_;
};

/// A gadget that holds others.
class Container : public Gadget {
public:
    ~Container() override;

    /// Where the children go, relative to the window.
    virtual Bounds ClientArea() const = 0;

protected:
    using Gadget::Gadget;
};

}  // namespace lumora::platform
