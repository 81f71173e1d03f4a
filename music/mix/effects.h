#pragma once

#include "music/synth/sound.h"

namespace kelvane::music {

/// The echoes alone: they bounce from ear to ear every `seconds`, ever softer and duller.
Sound Echo(const Sound& input, double seconds);

/// The reverberation alone, of a hall that takes `seconds` to fall by 60 dB.
Sound Reverb(const Sound& input, float seconds);

/// Turns the sound down smoothly around each peak, so that no sample exceeds `ceiling`.
void Limit(Sound& sound, float ceiling);

}  // namespace kelvane::music
