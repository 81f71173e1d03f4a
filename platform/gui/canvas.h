#pragma once

#include "platform/display/graphics.h"
#include "platform/gui/containers.h"
#include "platform/gui/gadget.h"

namespace lumora::platform {

/// A part of a window that is drawn with OpenGL. Its graphics close when it or its window is
/// hidden or destroyed.
class Canvas : public Gadget {
public:
    /// Throws `DisplayError` when the driver does not offer the `buffers`.
    Canvas(const Bounds& shape, Window& window, int buffers = kAllBuffers);

    /// Keeps the canvas at its distance from all four edges when the window changes size.
    void FollowWindowEdges();

    /// Makes the canvas the current graphics, in place of any others. Throws `DisplayError`.
    Graphics MakeCurrent();

private:
    int buffers_;
};

}  // namespace lumora::platform
