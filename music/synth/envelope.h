#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "music/synth/sound.h"

namespace kelvane::music {

/// Falls from 1 towards 0, by a factor of e in every `lifetime` seconds.
inline float Decay(float time, float lifetime) { return std::exp(-time / lifetime); }

/// The outline of a note, in seconds. It begins and ends at zero, so that nothing clicks.
struct Envelope {
    double attack;
    double hold;  ///< From the start of the note to the start of its release.
    double release;

    float At(double time) const {
        const double rise = std::min(time / attack, 1.0);
        const double fall = std::min(1 - (time - hold) / release, 1.0);
        return static_cast<float>(rise * fall * fall);
    }
};

/// Records `voice`, which is asked for each frame in turn with the seconds since the note began.
template <typename Voice>
Sound Record(const Envelope& envelope, Voice voice) {
    Sound sound(FrameCount(envelope.hold + envelope.release));
    for (std::size_t frame = 0; frame < sound.size(); ++frame) {
        const float time = static_cast<float>(frame) * kSecondsPerFrame;
        sound[frame] = voice(time) * envelope.At(time);
    }
    return sound;
}

}  // namespace kelvane::music
