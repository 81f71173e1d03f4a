#include "platform/display/graphics.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/display/gl_surface.h"
#include "platform/display/graphics_observer.h"
#include "platform/display/monitor.h"
#include "platform/display/toolkit.h"
#include "platform/input/events.h"
#include "platform/input/keyboard.h"
#include "platform/input/terminate_signals.h"

namespace lumora::platform {
namespace {

/// The largest side that an X11 window can have.
constexpr int kMaxSide = 32767;

/// All that open graphics hold. The members end from the bottom up.
struct Session {
    Graphics settings;
    bool sync_by_default = false;
    std::optional<TerminateSignals> signals;
    std::optional<ModeSwitch> mode_switch;
    std::unique_ptr<GlSurface> own_window;  ///< Null on a canvas.
    GlSurface* surface = nullptr;
};

// Initialised before any code runs, so it outlives every static object that may ask about it.
constinit std::unique_ptr<Session> current;

std::string& Title() {
    static std::string title = "Orvistel Application";
    return title;
}

void OnCloseBox(Fl_Widget*, void*) {
    if (IsCloseRequest()) RequestTerminate();
}

std::unique_ptr<GlSurface> MakeWindow(const Bounds& bounds, int buffers) {
    auto window = std::make_unique<GlSurface>(bounds, buffers);
    window->copy_label(AppTitle().c_str());
    window->callback(OnCloseBox);
    return window;
}

void PrepareWindow(Session& session, const GraphicsSettings& settings) {
    const Bounds area = DesktopClientArea();
    session.own_window = MakeWindow({area.x + std::max(0, (area.width - settings.width) / 2),
                                     area.y + std::max(0, (area.height - settings.height) / 2),
                                     settings.width, settings.height},
                                    settings.buffers);
}

void PrepareFullScreen(Session& session, const GraphicsSettings& settings) {
    // A signal that simply killed the program would leave the desktop in the wrong mode.
    session.signals.emplace();
    session.mode_switch.emplace(settings.width, settings.height, settings.hertz);
    session.sync_by_default = settings.hertz > 0;

    const Monitor monitor = PrimaryMonitor();
    session.own_window =
        MakeWindow({monitor.x, monitor.y, settings.width, settings.height}, settings.buffers);
    // Window managers do not let a window of fixed size fill the screen.
    session.own_window->size_range(1, 1);
    session.own_window->fullscreen();
}

Graphics Begin(std::unique_ptr<Session> session, const GraphicsSettings& settings) {
    session->surface->CreateContext();
    session->settings = std::make_shared<const GraphicsSettings>(settings);
    current = std::move(session);

    // Registered after the driver's own exit handlers, so that it runs before them.
    [[maybe_unused]] static const int registered = std::atexit(CloseGraphics);

    ClearKeyHits();
    GraphicsObserver::NotifyAll(&GraphicsObserver::OnContextCurrent);
    return current->settings;
}

}  // namespace

Graphics OpenGraphics(const GraphicsSettings& settings) {
    RequireToolkit();
    if (std::min(settings.width, settings.height) < 1 ||
        std::max(settings.width, settings.height) > kMaxSide) {
        throw DisplayError("Graphics cannot have the size " + std::to_string(settings.width) + 'x' +
                           std::to_string(settings.height));
    }
    CloseGraphics();

    auto session = std::make_unique<Session>();
    if (settings.depth == 0) {
        PrepareWindow(*session, settings);
    } else {
        PrepareFullScreen(*session, settings);
    }
    session->surface = session->own_window.get();
    return Begin(std::move(session), settings);
}

Graphics OpenCanvasGraphics(GlSurface& canvas, int buffers) {
    CloseGraphics();
    auto session = std::make_unique<Session>();
    session->surface = &canvas;
    session->sync_by_default = true;
    return Begin(std::move(session),
                 {.width = canvas.w(), .height = canvas.h(), .buffers = buffers});
}

bool IsCurrentSurface(const GlSurface& surface) { return current && current->surface == &surface; }

void CloseGraphics() {
    if (!current) return;
    GraphicsObserver::NotifyAll(&GraphicsObserver::OnContextClosing);
    current->surface->Fl_Gl_Window::hide();
    current.reset();
    XSync(fl_display, False);
}

Graphics CurrentGraphics() { return current ? current->settings : nullptr; }

int GraphicsWidth() { return current ? current->surface->w() : 0; }

int GraphicsHeight() { return current ? current->surface->h() : 0; }

void FlushGraphics() {
    if (current) GraphicsObserver::NotifyAll(&GraphicsObserver::OnFlush);
}

void Flip(int sync) {
    if (!current) return;
    FlushGraphics();
    current->surface->Swap(sync < 0 ? current->sync_by_default : sync != 0);
    PollSystem();
}

const std::string& AppTitle() { return Title(); }

void SetAppTitle(std::string title) { Title() = std::move(title); }

}  // namespace lumora::platform
