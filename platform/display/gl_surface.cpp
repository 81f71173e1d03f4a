// GLEW has to come before any other OpenGL header.
#include <GL/glxew.h>

#include "platform/display/gl_surface.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <malloc.h>

#include "platform/display/toolkit.h"

namespace lumora::platform {
namespace {

int ToolkitMode(int buffers) {
    int mode = FL_RGB8;
    if (buffers & kBackBuffer) mode |= FL_DOUBLE;
    if (buffers & kAlphaBuffer) mode |= FL_ALPHA;
    if (buffers & kDepthBuffer) mode |= FL_DEPTH;
    if (buffers & kStencilBuffer) mode |= FL_STENCIL;
    if (buffers & kAccumBuffer) mode |= FL_ACCUM;
    return mode;
}

/// A software GL driver fills and frees several megabytes at every frame. Without slack at the top
/// of the heap, the C library hands that memory back to the kernel each time and takes it again
/// through page faults, which costs a third of a frame of ten thousand small draws.
void KeepHeapSlackForTheDriver() {
#ifdef __GLIBC__
    constexpr int kSlackBytes = 4 << 20;
    mallopt(M_TOP_PAD, kSlackBytes);
#endif
}

}  // namespace

GlSurface::GlSurface(const Bounds& bounds, int buffers)
    : Fl_Gl_Window(bounds.x, bounds.y, bounds.width, bounds.height) {
    end();
    mode(ToolkitMode(buffers));
    if (!can_do()) mode(ToolkitMode(buffers & ~kAccumBuffer));
    if (!can_do()) throw DisplayError("The display offers no OpenGL with the buffers needed");
}

void GlSurface::CreateContext() {
    KeepHeapSlackForTheDriver();
    ShowAndWait(*this);
    if (shown()) make_current();
    if (!context() || glewInit() != GLEW_OK) {
        throw DisplayError("The graphics driver could not start OpenGL");
    }
    // Until the first flip, the window would show whatever was on the screen before it.
    XSetWindowBackground(fl_display, fl_xid(this), BlackPixel(fl_display, fl_screen));
    XClearWindow(fl_display, fl_xid(this));
    XFlush(fl_display);
    swap_interval_ = -1;
    glViewport(0, 0, w(), h());
}

void GlSurface::Swap(bool wait_for_blank) {
    const int interval = wait_for_blank ? 1 : 0;
    if (interval != swap_interval_) {
        swap_interval_ = interval;
        if (GLXEW_EXT_swap_control) {
            glXSwapIntervalEXT(fl_display, fl_xid(this), interval);
        } else if (GLXEW_MESA_swap_control) {
            glXSwapIntervalMESA(interval);
        }
    }
    if (mode() & FL_DOUBLE) {
        swap_buffers();
    } else {
        glFlush();
    }
}

void GlSurface::hide() {
    if (IsCurrentSurface(*this)) CloseGraphics();
    Fl_Gl_Window::hide();
}

int GlSurface::handle(int event) {
    // Taking the focus and the keys keeps them from gadgets and from the toolkit's shortcuts.
    if (event == FL_FOCUS || event == FL_UNFOCUS || event == FL_KEYDOWN) return 1;
    return Fl_Gl_Window::handle(event);
}

}  // namespace lumora::platform
