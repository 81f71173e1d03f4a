#pragma once

#include <optional>
#include <vector>

#include "app/dialog/choices.h"
#include "platform/display/desktop.h"
#include "platform/gui/containers.h"
#include "platform/gui/controls.h"

namespace kelvane {

/// The controls with which the user picks a shader, the music, a display mode and the overlays.
class StartDialog {
public:
    explicit StartDialog(lumora::platform::Window& window);

    /// Waits for Start and hides the controls. Gives nothing when the user ends the program.
    std::optional<Choices> Run();

private:
    /// Lists the display modes, and selects the preferred size if it is among them. A 0 in either
    /// place prefers the desktop's size.
    void FillModeList(int preferred_width, int preferred_height);
    void ChooseShader();
    void ChooseMusic();
    Choices Start();

    Choices choices_;
    std::vector<lumora::platform::DisplayMode> modes_;  ///< One for each entry of `mode_box_`.

    // In the order of the Tab key. The text fields only show: nothing reads them back.
    lumora::platform::Panel panel_;
    lumora::platform::Label shader_label_;
    lumora::platform::TextField shader_field_;
    lumora::platform::Button shader_button_;
    lumora::platform::Label music_label_;
    lumora::platform::TextField music_field_;
    lumora::platform::Button music_button_;
    lumora::platform::CheckBox waveform_box_;
    lumora::platform::CheckBox visualizer_box_;
    lumora::platform::CheckBox analyzer_box_;
    lumora::platform::CheckBox full_screen_box_;
    lumora::platform::ComboBox mode_box_;
    lumora::platform::Button start_button_;
};

}  // namespace kelvane
