#pragma once

// Private to the window library: the OpenGL window behind graphics and canvases.

#include <FL/Fl_Gl_Window.H>

#include "platform/display/desktop.h"
#include "platform/display/graphics.h"

namespace lumora::platform {

/// An OpenGL window that the program draws when it likes, and the toolkit never.
class GlSurface : public Fl_Gl_Window {
public:
    /// Throws `DisplayError` when the driver does not offer the `buffers`. Only the accumulation
    /// buffer, which many drivers have dropped, is left out where it cannot be had.
    GlSurface(const Bounds& bounds, int buffers);

    /// Shows the window and makes a context for it current. Throws `DisplayError`.
    void CreateContext();

    void Swap(bool wait_for_blank);

    /// Hiding ends the context, so it closes the graphics if they are this surface's.
    void hide() override;

private:
    void draw() override {}
    void flush() override {}
    int handle(int event) override;

    int swap_interval_ = -1;  ///< -1 until the driver has been told one.
};

/// Makes `canvas`, a part of a shown window, the current graphics. The caller keeps it, and hides
/// it before destroying it.
Graphics OpenCanvasGraphics(GlSurface& canvas, int buffers);

bool IsCurrentSurface(const GlSurface& surface);

}  // namespace lumora::platform
