#include "engine/commands/commands.h"

#include <charconv>
#include <string>

#include "engine/commands/entries/world_entries.h"
#include "engine/core/io/error_line.h"
#include "platform/display/desktop.h"
#include "platform/display/graphics.h"

namespace lumora {
namespace {

constexpr int kAutomatic = 0;
constexpr int kFullScreen = 1;
constexpr int kWindowed = 2;

constexpr int kWantAllBuffers = -1;
constexpr int kWantNoAccumBuffer = -2;

std::string last_error;

int Buffers(int flags) {
    if (flags == kWantAllBuffers) return platform::kAllBuffers;
    return flags == kWantNoAccumBuffer ? platform::kAllBuffers & ~platform::kAccumBuffer : flags;
}

/// 0 asks for a window.
int Depth(int depth, int mode) {
    if (mode != kAutomatic && mode != kFullScreen) return 0;
    return depth != 0 ? depth : platform::DesktopMode().depth;
}

/// The height to render at in graphics just opened for `settings`: the desktop may not have had
/// room for the window that was asked for.
int OwnGraphicsRenderHeight(const platform::GraphicsSettings& settings, int mode) {
    const bool fitted = mode == kWindowed || (mode == kAutomatic && settings.depth == 0);
    return fitted && platform::GraphicsHeight() > 0 ? platform::GraphicsHeight() : settings.height;
}

/// 2.1 for "2.1.2", whatever the locale.
float LeadingNumber(const std::string& text) {
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// False, having started nothing, when no usable OpenGL context is current.
bool StartWorld(int width, int height) {
    if (!BeginContextEntry()) return false;
    TGlobal3D::GraphicsInit();
    GraphicsInit3DEntry(width, height);
    THardwareInfo::GetInfo();
    *TGlobal3D::vbo_enabled = THardwareInfo::VBOSupport;
    *TTexture::AnIsoSupport = THardwareInfo::AnIsoSupport;
    TGlobal3D::GL_Version = LeadingNumber(THardwareInfo::OGLVersion);
    TGlobal3D::ambient_shader = nullptr;
    return true;
}

/// Keeps the reason for `Graphics3DError` and prints the error line. Gives 0, the result of a
/// display that did not open.
int CannotOpen(const std::string& reason) {
    last_error = reason;
    engine::PrintErrorLine("Error: Cannot open the 3D display: " + last_error);
    return 0;
}

}  // namespace

int OpenGraphics3D(int width, int height, int depth, int mode, int rate, int flags, int on_canvas) {
    InitDebugOverlayModule();
    TGlobal3D::InitGlobals();
    const platform::GraphicsSettings settings = {width, height, Depth(depth, mode), rate,
                                                 Buffers(flags)};
    SetRenderSize(width, height);
    *TGlobal3D::depth = settings.depth;
    *TGlobal3D::Mode = mode;
    *TGlobal3D::rate = rate;
    TGlobal3D::gfx_obj = nullptr;
    last_error.clear();
    int render_height = height;
    if (!on_canvas) {
        try {
            TGlobal3D::gfx_obj = platform::OpenGraphics(settings);
        } catch (const platform::DisplayError& error) {
            return CannotOpen(error.what());
        }
        render_height = OwnGraphicsRenderHeight(settings, mode);
    }
    if (!StartWorld(width, render_height)) return CannotOpen("No usable OpenGL context is current");
    return 1;
}

std::string Graphics3DError() { return last_error; }

}  // namespace lumora
