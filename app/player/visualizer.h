#pragma once

#include "app/analysis/spectrum_analyzer.h"
#include "app/dialog/choices.h"
#include "app/picture/overlay_switches.h"
#include "app/picture/shader_scene.h"
#include "app/player/music_player.h"

namespace kelvane {

/// The music and its picture, on the open 3D display. Once it is made, it allocates nothing.
class Visualizer {
public:
    /// Starts the music. Throws what `MusicPlayer` and `ShaderScene` throw.
    explicit Visualizer(const Choices& choices);

    /// Acts on the keys that were hit or are held. False after Escape.
    bool HandleKeys();

    /// Draws and shows one frame, with `seconds` as the shader's time.
    void DrawFrame(float seconds);

private:
    void SeekWithArrows();
    void JumpWithDigits();

    int width_;
    int height_;
    OverlaySwitches overlays_;
    MusicPlayer player_;
    ShaderScene scene_;
    SpectrumAnalyzer analyzer_;
};

}  // namespace kelvane
