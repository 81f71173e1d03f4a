#pragma once

#include "app/dialog/chosen_file.h"
#include "app/picture/overlay_switches.h"
#include "platform/display/desktop.h"

namespace kelvane {

/// All that the user decides in the start dialog. Nothing is saved between runs.
struct Choices {
    ChosenFile shader;
    ChosenFile music;
    lumora::platform::DisplayMode mode;
    OverlaySwitches overlays;
    bool full_screen = false;
};

}  // namespace kelvane
