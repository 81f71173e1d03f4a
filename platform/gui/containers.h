#pragma once

#include <string>

#include "platform/gui/gadget.h"

namespace lumora::platform {

/// A window with a title bar, which the user cannot resize. Its close box only posts
/// `EventId::kWindowClose`. Throws `DisplayError` when there is no display.
class Window : public Container {
public:
    Window(const std::string& title, const Bounds& shape);

    void SetText(const std::string& title) override;
    void SetShape(const Bounds& shape) override;
    Bounds ClientArea() const override;
};

/// A frame with a title, around a group of gadgets.
class Panel : public Container {
public:
    Panel(const std::string& title, const Bounds& shape, Container& parent);

    Bounds ClientArea() const override;
};

}  // namespace lumora::platform
