#include "platform/display/monitor.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace lumora::platform {
namespace {

constexpr int kTrueColorDepth = 24;
constexpr int kTrueColorPixelBits = 32;

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeWith<XRRFreeScreenResources>>;
using OutputInfo = std::unique_ptr<XRROutputInfo, FreeWith<XRRFreeOutputInfo>>;
using ControllerInfo = std::unique_ptr<XRRCrtcInfo, FreeWith<XRRFreeCrtcInfo>>;

/// A lit monitor and the display controller that drives it.
struct Head {
    Resources resources;
    OutputInfo output;
    ControllerInfo controller;
};

::Window Root() { return RootWindow(fl_display, fl_screen); }

int PixelBits() {
    const int depth = DefaultDepth(fl_display, fl_screen);
    return depth == kTrueColorDepth ? kTrueColorPixelBits : depth;
}

Resources QueryResources() {
    int first_event = 0;
    int first_error = 0;
    if (!XRRQueryExtension(fl_display, &first_event, &first_error)) return nullptr;
    return Resources(XRRGetScreenResourcesCurrent(fl_display, Root()));
}

/// The primary monitor, or the first lit one where none is named so.
std::optional<Head> FindPrimaryHead() {
    Resources resources = QueryResources();
    if (!resources) return std::nullopt;

    const RROutput primary = XRRGetOutputPrimary(fl_display, Root());
    OutputInfo best;
    for (const RROutput id : std::span(resources->outputs, resources->noutput)) {
        OutputInfo output(XRRGetOutputInfo(fl_display, resources.get(), id));
        if (output && output->crtc && (!best || id == primary)) best = std::move(output);
    }
    if (!best) return std::nullopt;

    ControllerInfo controller(XRRGetCrtcInfo(fl_display, resources.get(), best->crtc));
    if (!controller) return std::nullopt;
    return Head{std::move(resources), std::move(best), std::move(controller)};
}

int RefreshRate(const XRRModeInfo& info) {
    double dots = static_cast<double>(info.hTotal) * info.vTotal;
    if (info.modeFlags & RR_DoubleScan) dots *= 2;
    if (info.modeFlags & RR_Interlace) dots /= 2;
    return dots > 0 ? static_cast<int>(std::lround(static_cast<double>(info.dotClock) / dots)) : 0;
}

DisplayMode Describe(const XRRScreenResources& resources, RRMode id, Rotation rotation) {
    for (const XRRModeInfo& info : std::span(resources.modes, resources.nmode)) {
        if (info.id != id) continue;
        DisplayMode mode{static_cast<int>(info.width), static_cast<int>(info.height), PixelBits(),
                         RefreshRate(info)};
        if (rotation & (RR_Rotate_90 | RR_Rotate_270)) std::swap(mode.width, mode.height);
        return mode;
    }
    return {};
}

DisplayMode Describe(const Head& head, RRMode id) {
    return Describe(*head.resources, id, head.controller->rotation);
}

/// The mode of that size with the nearest rate, the present one first among equals; 0 for none.
RRMode ChooseMode(const Head& head, int width, int height, int hertz) {
    RRMode best = 0;
    int best_distance = 0;
    const auto consider = [&](RRMode id) {
        const DisplayMode mode = Describe(head, id);
        const int distance = std::abs(mode.hertz - hertz);
        if (mode.width == width && mode.height == height && (!best || distance < best_distance)) {
            best = id;
            best_distance = distance;
        }
    };
    consider(head.controller->mode);
    std::for_each_n(head.output->modes, head.output->nmode, consider);
    return best;
}

/// The smallest desktop that holds every lit monitor.
Bounds DesktopExtent(XRRScreenResources& resources) {
    Bounds extent;
    for (const RRCrtc id : std::span(resources.crtcs, resources.ncrtc)) {
        const ControllerInfo info(XRRGetCrtcInfo(fl_display, &resources, id));
        if (!info || !info->mode) continue;
        extent.width = std::max(extent.width, info->x + static_cast<int>(info->width));
        extent.height = std::max(extent.height, info->y + static_cast<int>(info->height));
    }
    return extent;
}

/// Resizes the desktop, keeping its dots per inch.
void ResizeDesktop(int width, int height) {
    const Screen* screen = ScreenOfDisplay(fl_display, fl_screen);
    XRRSetScreenSize(fl_display, Root(), width, height, width * screen->mwidth / screen->width,
                     height * screen->mheight / screen->height);
}

bool SetMode(RRCrtc controller, RRMode id) {
    const Resources resources = QueryResources();
    if (!resources) return false;
    const ControllerInfo info(XRRGetCrtcInfo(fl_display, resources.get(), controller));
    if (!info) return false;
    const DisplayMode mode = Describe(*resources, id, info->rotation);

    // A monitor must lie inside the desktop at every moment: grow it before, and trim it after.
    XGrabServer(fl_display);
    const Bounds before = DesktopExtent(*resources);
    ResizeDesktop(std::max(before.width, info->x + mode.width),
                  std::max(before.height, info->y + mode.height));
    const int status =
        XRRSetCrtcConfig(fl_display, resources.get(), controller, CurrentTime, info->x, info->y, id,
                         info->rotation, info->outputs, info->noutput);
    const Bounds after = DesktopExtent(*resources);
    ResizeDesktop(after.width, after.height);
    XUngrabServer(fl_display);
    XSync(fl_display, False);

    Fl::call_screen_init();
    return status == RRSetConfigSuccess;
}

}  // namespace

Monitor PrimaryMonitor() {
    const std::optional<Head> head = FindPrimaryHead();
    if (!head) {
        const DisplayMode only{DisplayWidth(fl_display, fl_screen),
                               DisplayHeight(fl_display, fl_screen), PixelBits(), 0};
        return {0, 0, only, {only}};
    }
    Monitor monitor{
        head->controller->x, head->controller->y, Describe(*head, head->controller->mode), {}};
    for (const RRMode id : std::span(head->output->modes, head->output->nmode)) {
        monitor.modes.push_back(Describe(*head, id));
    }
    return monitor;
}

ModeSwitch::ModeSwitch(int width, int height, int hertz) {
    const DisplayMode desktop = PrimaryMonitor().mode;
    if (hertz <= 0) hertz = desktop.hertz;

    const std::optional<Head> head = FindPrimaryHead();
    const RRMode mode = head ? ChooseMode(*head, width, height, hertz) : 0;
    const bool already_set =
        head ? mode == head->controller->mode : width == desktop.width && height == desktop.height;
    if (already_set) return;

    const std::string size = std::to_string(width) + 'x' + std::to_string(height);
    if (!mode) throw DisplayError("The display has no " + size + " mode");
    if (!SetMode(head->output->crtc, mode)) {
        throw DisplayError("The display refused its " + size + " mode");
    }
    controller_ = head->output->crtc;
    desktop_mode_ = head->controller->mode;
}

ModeSwitch::~ModeSwitch() {
    if (controller_) SetMode(controller_, desktop_mode_);
}

}  // namespace lumora::platform
