#pragma once

namespace lumora::engine {

/// A shift of the picture, in pixels.
struct Jitter {
    float x = 0;
    float y = 0;
};

/// The level that switches anti-aliasing off and keeps the number of passes.
inline constexpr int kAntiAliasOff = 0;

/// Switches anti-aliasing on with the number of passes that the world render averages: 2, 3, 4,
/// 5, 6, 8, 9, 12 or 16; 1 means 2. `kAntiAliasOff` switches it off and keeps the number, and any
/// other level switches it off and sets the number to 0. It needs an accumulation buffer.
void AntiAlias(int level);

/// Whether the world render averages its passes.
bool AntiAliasing();

/// The number of passes of the last level that set one; it stays when anti-aliasing is switched
/// off with `kAntiAliasOff`.
int AntiAliasPasses();

/// While anti-aliasing is on, the shift of the pass being drawn, or between frames that of the
/// first pass; else none.
Jitter CurrentJitter();

/// Calls `draw` for every pass and leaves the average in the colour buffer; with anti-aliasing
/// off, just calls it once.
void DrawAntiAliased(void (*draw)());

}  // namespace lumora::engine
