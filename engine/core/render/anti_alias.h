#pragma once

namespace lumora::engine {

/// A shift of the picture, in pixels.
struct Jitter {
    float x = 0;
    float y = 0;
};

/// Sets the number of passes that the world render averages: 2, 3, 4, 5, 6, 8, 9, 12 or 16.
/// 1 means 2, and any other level switches anti-aliasing off. It needs an accumulation buffer.
void AntiAlias(int level);

/// 0 while anti-aliasing is off.
int AntiAliasPasses();

/// The shift of the pass being drawn, or between frames that of the first pass.
Jitter CurrentJitter();

/// Calls `draw` for every pass and leaves the average in the colour buffer; with anti-aliasing
/// off, just calls it once.
void DrawAntiAliased(void (*draw)());

}  // namespace lumora::engine
