// Orvistel Shader Kelvane, from the start dialog to the last frame.

#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

#include "app/dialog/main_window.h"
#include "app/dialog/mode_list.h"
#include "app/dialog/start_dialog.h"
#include "app/player/frame_clock.h"
#include "app/player/visualizer.h"
#include "audio/audio.h"
#include "engine/commands/commands.h"
#include "platform/display/desktop.h"
#include "platform/display/graphics.h"
#include "platform/gui/program.h"

namespace kelvane {
namespace {

using namespace lumora::platform;

void PrintFiles(const Choices& choices) {
    std::cout << choices.shader.Stem() << '\n'
              << choices.music.Stem() << '.' << choices.music.Extension() << std::endl;
}

/// Whatever fails throws; `RunProgram` shows the text to the user and exits with 1.
int VisualizerMain() {
    static bool has_run = false;
    if (std::exchange(has_run, true)) return EXIT_SUCCESS;

    SetAppTitle(kProgramTitle);
    lumora::InitDebugOverlayModule();
    lumora::audio::InitAudioBindingModule();
    FrameClock clock(RefreshRate(DesktopMode()));  // The shader's time starts here.

    MainWindow window;
    const std::optional<Choices> choices = StartDialog(window).Run();
    if (!choices) return EXIT_SUCCESS;

    window.OpenDisplay(choices->mode, choices->full_screen, clock.hertz());
    PrintFiles(*choices);
    Visualizer visualizer(*choices);
    while (clock.WaitForFrame() && visualizer.HandleKeys()) visualizer.DrawFrame(clock.Seconds());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kelvane

int main() { return lumora::platform::RunProgram(kelvane::VisualizerMain); }
