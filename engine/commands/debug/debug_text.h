#pragma once

#include <string>

namespace lumora {

// Text over the 3D picture in the 8 by 16 font, in the colour of `SetDebugTextColor`. It may be
// drawn between `RenderWorld` and `Flip`, without `BeginMax2D`.

/// At the left edge, `y` pixels from the top.
void DebugText(int y, const std::string& text);
void DebugTextAt(int x, int y, const std::string& text);
/// Components from 0 to 255, each kept as its lowest byte. White at first.
void SetDebugTextColor(int red, int green, int blue);

/// White text with a black shadow, through the 2D layer, whose colour stays as it was.
void DrawShadowText(const std::string& text, int x, int y);

/// `value` with nine significant digits and always a decimal point: "1.00000000".
std::string DebugNumber(float value);

}  // namespace lumora
