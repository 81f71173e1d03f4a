#pragma once

#include <memory>
#include <string_view>

#include "platform/draw2d/image_font.h"
#include "platform/pixmap/pixel_format.h"

namespace lumora::platform {

/// Chooses the font of DrawText. Null, as at first, stands for the 8 by 16 font.
void SetImageFont(std::shared_ptr<TImageFont> font);

/// Draws one line of UTF-8 text with its top left corner at (x, y), in the current colour and
/// scale. The alpha and additive blend modes apply; under the others the text is opaque, with soft
/// edges.
void DrawText(std::string_view text, float x, float y);

/// Draws with the 8 by 16 font at once, whatever the 2D layer's settings and the GL state are,
/// so it may be called in the middle of 3D rendering.
void DrawFixedText(std::string_view text, int x, int y, Color color);

}  // namespace lumora::platform
