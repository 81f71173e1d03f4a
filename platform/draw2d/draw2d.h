#pragma once

#include "platform/draw2d/blend_mode.h"
#include "platform/draw2d/viewport.h"
#include "platform/pixmap/pixel_format.h"

/// Drawing on the current graphics, in pixels from the top left corner; see also image.h and
/// text.h. Without open graphics nothing is drawn, and new graphics start with default settings.
///
/// Drawing is held back until Flip or FlushGraphics: call the latter before using GL directly. It
/// then reaches GL in order, in one call for each run of equal blend mode, texture and viewport.
/// The layer neither depends on the GL state that it finds nor changes it.
namespace lumora::platform {

/// Components are limited to 0..255. White at first.
void SetColor(int red, int green, int blue);
/// Limited to 0..1. Opaque at first.
void SetAlpha(float alpha);
/// The colour together with the alpha.
Color GetColor();
/// BlendMode::kMask at first.
void SetBlend(BlendMode mode);
/// Stretches whatever is drawn away from its first point, which stays where it is.
void SetScale(float x, float y);

/// Clips drawing without moving its origin. The whole of the graphics at first.
void SetViewport(const Viewport& viewport);
Viewport GetViewport();

/// Fills the pixels whose centres lie inside the shape.
void DrawRect(float x, float y, float width, float height);
void DrawOval(float x, float y, float width, float height);
/// A line one pixel wide.
void DrawLine(float x1, float y1, float x2, float y2, bool draw_last_pixel = true);

}  // namespace lumora::platform
