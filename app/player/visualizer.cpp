#include "app/player/visualizer.h"

#include <cstddef>
#include <string_view>

#include "app/picture/overlays.h"
#include "engine/commands/commands.h"
#include "platform/display/graphics.h"
#include "platform/input/keyboard.h"
#include "platform/input/timer.h"

namespace kelvane {
namespace {

using namespace lumora::platform;

/// The key for each tenth of the track, as they lie on the keyboard.
constexpr std::string_view kJumpKeys = "1234567890";
constexpr int kSeekPauseMilliseconds = 10;

void ToggleOnHit(Key key, bool& shown) {
    if (KeyHit(key) > 0) shown = !shown;
}

}  // namespace

Visualizer::Visualizer(const Choices& choices)
    : width_(choices.mode.width),
      height_(choices.mode.height),
      overlays_(choices.overlays),
      player_(choices.music.path),
      scene_(choices.shader.path, width_, height_) {}

bool Visualizer::HandleKeys() {
    ToggleOnHit(kKeyF1, overlays_.waveform);
    ToggleOnHit(kKeyF2, overlays_.analyzer);
    ToggleOnHit(kKeyF3, overlays_.visualizer);
    if (KeyHit(kKeyEscape) > 0) return false;
    SeekWithArrows();
    JumpWithDigits();
    return true;
}

void Visualizer::DrawFrame(float seconds) {
    scene_.Render(seconds);

    lumora::BeginMax2D();
    const Spectrum spectrum = player_.ReadSpectrum();  // The spectrum first, then the levels.
    const StereoLevels levels = player_.ReadLevels();
    analyzer_.Update(spectrum, levels);
    DrawOverlays(analyzer_, overlays_, width_, height_);
    lumora::EndMax2D();

    scene_.UploadSpectrum(analyzer_.texture_image());  // The shader shows it in the next frame.
    Flip();
}

void Visualizer::SeekWithArrows() {
    const bool back = KeyDown(kKeyLeft);
    const bool forward = KeyDown(kKeyRight);
    if (!back && !forward) return;
    player_.Seek(int{forward} - int{back});
    Delay(kSeekPauseMilliseconds);
}

void Visualizer::JumpWithDigits() {
    for (std::size_t tenth = 0; tenth < kJumpKeys.size(); ++tenth) {
        if (KeyHit(kJumpKeys[tenth]) > 0) player_.JumpToTenth(static_cast<int>(tenth));
    }
}

}  // namespace kelvane
