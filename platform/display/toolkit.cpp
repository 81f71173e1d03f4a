#include "platform/display/toolkit.h"

// For `Fl_X`, which knows whether a window has reached the screen.
#define FL_INTERNALS

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/XKBlib.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/display/desktop.h"
#include "platform/input/key_listener.h"

namespace lumora::platform {
namespace {

/// A window manager may keep a window off the screen, on another workspace for one.
constexpr std::chrono::seconds kShowPatience{10};
constexpr double kShowPollSeconds = 0.01;

}  // namespace

bool ConnectToolkit() {
    if (fl_display) return true;

    // FLTK ends the process when it cannot connect, so try a connection of our own first.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> probe(XOpenDisplay(nullptr),
                                                                   &XCloseDisplay);
    if (!probe) return false;
    fl_open_display();

    // Otherwise a held key sends a false release before every repeat.
    XkbSetDetectableAutoRepeat(fl_display, True, nullptr);
    ListenForKeys();
    return true;
}

void RequireToolkit() {
    if (ConnectToolkit()) return;
    const char* name = std::getenv("DISPLAY");
    throw DisplayError(name && *name ? "No display: cannot connect to \"" + std::string(name) + '"'
                                     : "No display: DISPLAY is not set");
}

void ShowAndWait(Fl_Window& window) {
    window.show();
    const auto deadline = std::chrono::steady_clock::now() + kShowPatience;
    while (window.shown() && Fl_X::i(&window)->wait_for_expose &&
           std::chrono::steady_clock::now() < deadline) {
        Fl::wait(kShowPollSeconds);
    }
}

bool IsCloseRequest() { return Fl::event() == FL_CLOSE; }

}  // namespace lumora::platform
