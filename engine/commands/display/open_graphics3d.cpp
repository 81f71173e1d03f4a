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

/// Gives the height to render at: the desktop may not have room for the window that was asked for.
int OpenOwnGraphics(const platform::GraphicsSettings& settings, int mode) {
    TGlobal3D::gfx_obj = platform::OpenGraphics(settings);
    const bool fitted = mode == kWindowed || (mode == kAutomatic && settings.depth == 0);
    return fitted && platform::GraphicsHeight() > 0 ? platform::GraphicsHeight() : settings.height;
}

/// 2.1 for "2.1.2", whatever the locale.
float LeadingNumber(const std::string& text) {
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void StartWorld(int width, int height) {
    if (!BeginContextEntry()) throw platform::DisplayError("No usable OpenGL context is current");
    TGlobal3D::GraphicsInit();
    GraphicsInit3DEntry(width, height);
    THardwareInfo::GetInfo();
    *TGlobal3D::vbo_enabled = THardwareInfo::VBOSupport;
    *TTexture::AnIsoSupport = THardwareInfo::AnIsoSupport;
    TGlobal3D::GL_Version = LeadingNumber(THardwareInfo::OGLVersion);
    TGlobal3D::ambient_shader = nullptr;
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
    try {
        StartWorld(width, on_canvas ? height : OpenOwnGraphics(settings, mode));
        return 1;
    } catch (const platform::DisplayError& error) {
        last_error = error.what();
        engine::PrintErrorLine("Error: Cannot open the 3D display: " + last_error);
        return 0;
    }
}

std::string Graphics3DError() { return last_error; }

}  // namespace lumora
