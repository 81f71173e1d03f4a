#pragma once

namespace kelvane {

/// Which overlays are drawn over the shader's picture.
struct OverlaySwitches {
    bool waveform = true;    ///< The spectrum strip in the top left corner.
    bool visualizer = true;  ///< The three circles and the level meter.
    bool analyzer = true;    ///< The row of note bars.
};

}  // namespace kelvane
