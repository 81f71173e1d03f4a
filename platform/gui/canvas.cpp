#include "platform/gui/canvas.h"

#include <memory>

#include "platform/display/gl_surface.h"

namespace lumora::platform {

Canvas::Canvas(const Bounds& shape, Window& window, int buffers)
    : Gadget(std::make_unique<GlSurface>(shape, buffers), shape, &window), buffers_(buffers) {}

void Canvas::FollowWindowEdges() {
    if (Fl_Group* window = widget().parent()) window->resizable(widget());
}

Graphics Canvas::MakeCurrent() {
    auto& surface = widget<GlSurface>();
    if (IsCurrentSurface(surface)) return CurrentGraphics();
    if (!surface.window() || !surface.window()->shown()) {
        throw DisplayError("The canvas has no window on the screen");
    }
    return OpenCanvasGraphics(surface, buffers_);
}

}  // namespace lumora::platform
