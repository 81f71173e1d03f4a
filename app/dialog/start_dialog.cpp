#include "app/dialog/start_dialog.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "app/dialog/mode_list.h"
#include "platform/gui/file_requester.h"
#include "platform/input/events.h"
#include "platform/input/keyboard.h"
#include "platform/io/path.h"

namespace kelvane {
namespace {

using namespace lumora::platform;

constexpr int kPreferredWidth = 1920;
constexpr int kPreferredHeight = 1080;

std::string ShaderFolder() { return CurrentDir() + "/shader/"; }
std::string MusicFolder() { return CurrentDir() + "/music/"; }

Choices DefaultChoices() {
    Choices choices;
    choices.shader.path = ShaderFolder() + "led1.frag";
    choices.music.path = MusicFolder() + "demo.mp3";
    return choices;
}

// Keys pressed in a requester reach the queue as well: the Escape that cancels one must not
// also end the program. A request to quit is kept.
void ForgetRequesterKeys() {
    while (const std::optional<Event> event = PollEvent()) {
        if (event->IsQuit()) {
            PostEvent(*event);
            return;
        }
    }
}

void PrintMode(const DisplayMode& mode) {
    const std::string key = ModeKey(mode);
    std::cout << key << '|' << key.find('x') + 1 << '\n'
              << mode.width << '|' << mode.height << std::endl;
}

}  // namespace

StartDialog::StartDialog(Window& window)
    : choices_(DefaultChoices()),
      panel_("Select Shader/Music", {10, 10, 380, 220}, window),
      shader_label_("Fragment Shader:", {10, 10, 400, 20}, panel_),
      shader_field_(choices_.shader.ShortName(), {10, 30, 260, 20}, panel_),
      shader_button_("Select File", {280, 30, 80, 20}, panel_),
      music_label_("Music file:", {10, 60, 400, 20}, panel_),
      music_field_(choices_.music.ShortName(), {10, 80, 260, 20}, panel_),
      music_button_("Select File", {280, 80, 80, 20}, panel_),
      waveform_box_(" Show Waveform", {10, 115, 120, 20}, panel_, choices_.overlays.waveform),
      visualizer_box_(" Show Visualizer", {10, 135, 120, 20}, panel_, choices_.overlays.visualizer),
      analyzer_box_(" Show Analyzer", {10, 155, 120, 20}, panel_, choices_.overlays.analyzer),
      full_screen_box_(" Fullscreen", {10, 175, 120, 20}, panel_, choices_.full_screen),
      mode_box_({140, 115, 220, 32}, panel_),
      start_button_("Start", {280, 160, 80, 30}, panel_) {
    FillModeList(kPreferredWidth, kPreferredHeight);
    start_button_.Activate();
}

std::optional<Choices> StartDialog::Run() {
    for (Event event = WaitEvent(); !event.IsQuit(); event = WaitEvent()) {
        if (event.id == EventId::kKeyDown && event.key == kKeyEscape) break;
        if (event.id != EventId::kGadgetAction) continue;
        if (event.source == &start_button_) return Start();
        if (event.source == &shader_button_) ChooseShader();
        if (event.source == &music_button_) ChooseMusic();
    }
    return std::nullopt;
}

void StartDialog::FillModeList(int preferred_width, int preferred_height) {
    const DisplayMode desktop = DesktopMode();
    if (preferred_width == 0 || preferred_height == 0) {
        preferred_width = desktop.width;
        preferred_height = desktop.height;
    }
    modes_ = OfferedModes(DisplayModes(), desktop);
    for (const DisplayMode& mode : modes_) {
        mode_box_.AddItem(ModeLabel(mode));
        if (mode.width == preferred_width && mode.height == preferred_height) {
            mode_box_.Select(mode_box_.item_count() - 1);
        }
    }
}

void StartDialog::ChooseShader() {
    const std::string path = RequestFile("Select Kelvane Fragment Shader", "Fragment Shaders:frag",
                                         false, ShaderFolder());
    ForgetRequesterKeys();
    if (path.empty()) return;
    choices_.shader.path = path;
    shader_field_.SetText(choices_.shader.ShortName());
}

void StartDialog::ChooseMusic() {
    const std::string path =
        RequestFile("Select Music File to visualize", "mp3,mod,flac,wav", false, MusicFolder());
    ForgetRequesterKeys();
    if (path.empty()) return;
    choices_.music.path = path;
    music_field_.SetText(choices_.music.ShortName());
    std::cout << choices_.music.Stem() << '|' << choices_.music.Extension() << std::endl;
}

Choices StartDialog::Start() {
    // With no entry selected, the first one counts.
    choices_.mode = modes_[std::max(mode_box_.selected_index(), 0)];
    PrintMode(choices_.mode);
    panel_.Hide();
    choices_.overlays = {.waveform = waveform_box_.checked(),
                         .visualizer = visualizer_box_.checked(),
                         .analyzer = analyzer_box_.checked()};
    choices_.full_screen = full_screen_box_.checked();
    return choices_;
}

}  // namespace kelvane
