#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/display/desktop.h"

namespace kelvane {

/// The refresh rate of `mode` in Hz. Virtual and remote displays report 0, which counts as 60.
int RefreshRate(const lumora::platform::DisplayMode& mode);

/// The modes worth offering: of each size at least 720 pixels high, the first that has at least
/// 60 Hz. Never empty: if none qualifies, it holds `desktop`.
std::vector<lumora::platform::DisplayMode> OfferedModes(
    std::span<const lumora::platform::DisplayMode> modes,
    const lumora::platform::DisplayMode& desktop);

/// "1920x1080"
std::string ModeKey(const lumora::platform::DisplayMode& mode);

/// "1920x1080 (32bit, 60Hz)"
std::string ModeLabel(const lumora::platform::DisplayMode& mode);

}  // namespace kelvane
