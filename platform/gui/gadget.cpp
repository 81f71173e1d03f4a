#include "platform/gui/gadget.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>

#include <utility>

#include "platform/gui/theme.h"

namespace lumora::platform {

Gadget::Gadget(std::unique_ptr<Fl_Widget> widget, const Bounds& shape, Container* parent)
    : widget_(std::move(widget)) {
    if (Fl_Group* group = widget_->as_group()) {
        group->end();
        group->resizable(nullptr);
    }
    widget_->user_data(this);
    if (parent) parent->widget<Fl_Group>().add(*widget_);
    Gadget::SetShape(shape);
}

Gadget::~Gadget() {
    widget_->hide();
    Fl_Group* parent = widget_->parent();
    if (parent && parent->resizable() == widget_.get()) parent->resizable(nullptr);
}

void Gadget::SetText(const std::string& text) {
    widget_->copy_label(EscapeLabel(text, "@").c_str());
}

Bounds Gadget::shape() const {
    const Bounds area = ParentArea();
    return {widget_->x() - area.x, widget_->y() - area.y, widget_->w(), widget_->h()};
}

void Gadget::SetShape(const Bounds& shape) {
    const Bounds area = ParentArea();
    widget_->resize(area.x + shape.x, area.y + shape.y, shape.width, shape.height);
    if (Fl_Group* parent = widget_->parent()) parent->init_sizes();
    if (Fl_Window* window = widget_->window()) window->redraw();
}

void Gadget::Hide() { widget_->hide(); }

void Gadget::Activate() { widget_->take_focus(); }

void Gadget::ReportActions() {
    widget_->callback([](Fl_Widget*, void* gadget) {
        PostEvent({.id = EventId::kGadgetAction, .source = static_cast<Gadget*>(gadget)});
    });
}

Bounds Gadget::ParentArea() const {
    if (!widget_->parent()) return {};
    const auto* parent = static_cast<const Gadget*>(widget_->parent()->user_data());
    return static_cast<const Container*>(parent)->ClientArea();
}

Container::~Container() {
    // The toolkit's group would delete the children, which belong to their own gadgets.
    auto& group = widget<Fl_Group>();
    group.hide();
    while (group.children() > 0) group.remove(0);
}

}  // namespace lumora::platform
