#pragma once

// The controls of a dialog. All but the label post `EventId::kGadgetAction` when operated.

#include <string>

#include "platform/gui/gadget.h"

namespace lumora::platform {

class Label : public Gadget {
public:
    Label(const std::string& text, const Bounds& shape, Container& parent);
};

/// One line of editable text.
class TextField : public Gadget {
public:
    TextField(const std::string& text, const Bounds& shape, Container& parent);

    std::string text() const;
    void SetText(const std::string& text) override;
};

/// A push button. While it has the focus, Space and Enter press it.
class Button : public Gadget {
public:
    Button(const std::string& text, const Bounds& shape, Container& parent);

    void SetText(const std::string& text) override;
};

class CheckBox : public Gadget {
public:
    CheckBox(const std::string& text, const Bounds& shape, Container& parent, bool checked = false);

    bool checked() const;
    void SetChecked(bool checked);
    void SetText(const std::string& text) override;
};

/// A drop-down list.
class ComboBox : public Gadget {
public:
    static constexpr int kNoSelection = -1;

    ComboBox(const Bounds& shape, Container& parent);

    void AddItem(const std::string& text);
    int item_count() const;

    /// An index out of range changes nothing.
    void Select(int index);
    int selected_index() const;
};

}  // namespace lumora::platform
