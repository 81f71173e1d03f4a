#pragma once

#include <optional>
#include <string>

#include "platform/display/desktop.h"
#include "platform/gui/canvas.h"
#include "platform/gui/containers.h"

namespace kelvane {

inline constexpr const char* kProgramTitle = "Orvistel Shader Kelvane";

/// The program's window. It holds the start dialog first; then it frames the 3D display, or waits
/// behind it when that takes the full screen. The display closes with it.
class MainWindow : public lumora::platform::Window {
public:
    /// Throws `DisplayError` when there is no desktop.
    MainWindow();
    ~MainWindow() override;

    /// Starts the engine on a display of the mode's size. Throws `DisplayError`.
    void OpenDisplay(const lumora::platform::DisplayMode& mode, bool full_screen, int hertz);

private:
    /// Nothing when the engine runs on the display, else the reason it does not.
    std::optional<std::string> StartEngine(const lumora::platform::DisplayMode& mode,
                                           bool full_screen, int hertz);
    void FillWithCanvas(int width, int height);

    std::optional<lumora::platform::Canvas> canvas_;
};

}  // namespace kelvane
