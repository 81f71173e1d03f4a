#pragma once

#include "app/analysis/spectrum_analyzer.h"
#include "app/picture/overlay_switches.h"

namespace kelvane {

/// Draws the meters that are switched on, in 2D and fully opaque. They have fixed sizes in pixels;
/// only their places follow the `width` and `height` of the display.
void DrawOverlays(const SpectrumAnalyzer& analysis, const OverlaySwitches& switches, int width,
                  int height);

}  // namespace kelvane
