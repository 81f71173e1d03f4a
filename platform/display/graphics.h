#pragma once

#include <memory>
#include <string>

namespace lumora::platform {

/// The buffers that graphics can have besides the visible one; combine them with `|`.
inline constexpr int kBackBuffer = 2;
inline constexpr int kAlphaBuffer = 4;
inline constexpr int kDepthBuffer = 8;
inline constexpr int kStencilBuffer = 16;
inline constexpr int kAccumBuffer = 32;
inline constexpr int kAllBuffers =
    kBackBuffer | kAlphaBuffer | kDepthBuffer | kStencilBuffer | kAccumBuffer;

struct GraphicsSettings {
    int width = 0;
    int height = 0;
    int depth = 0;  ///< 0 for a window; anything else for full screen, at the desktop's depth.
    int hertz = 0;  ///< The full-screen refresh rate; 0 keeps the desktop's.
    int buffers = kAllBuffers;
};

/// What was opened. It only describes the graphics, and does not keep them open.
using Graphics = std::shared_ptr<const GraphicsSettings>;

/// Opens a window or the full screen, and makes its OpenGL context current with every entry point
/// loaded. There is one context at a time: graphics that are open are closed first. The close box
/// counts as the request to terminate. Throws `DisplayError`.
Graphics OpenGraphics(const GraphicsSettings& settings);

/// Ends the context, closes its window and gives the desktop its mode back. Also runs at exit.
void CloseGraphics();

/// Null when no graphics are open.
Graphics CurrentGraphics();

/// The present size of the graphics in pixels; 0 when none are open.
int GraphicsWidth();
int GraphicsHeight();

/// Has every layer hand the drawing that it holds back to OpenGL. Call it before reading pixels.
void FlushGraphics();

/// Shows the back buffer and takes in waiting input. `sync` 1 waits for the vertical blank and 0
/// does not; -1 waits on a canvas, and on a full screen that was opened with a refresh rate.
void Flip(int sync = -1);

/// The title of message boxes, and of the windows that `OpenGraphics` opens from now on.
const std::string& AppTitle();
void SetAppTitle(std::string title);

}  // namespace lumora::platform
