#pragma once

#include <cmath>
#include <numbers>

#include "music/synth/sound.h"

namespace kelvane::music {

/// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    struct Outputs {
        Frame low;
        Frame band;
        Frame high;
    };

    /// The resonance at which the pass band is flat; more gives a peak at the cutoff.
    static constexpr float kFlat = std::numbers::sqrt2_v<float> / 2;

    explicit Filter(float resonance = kFlat) : damping_(1 / resonance) {}

    /// `cutoff` is in Hz and must stay below half the sample rate.
    Outputs Process(Frame input, float cutoff) {
        if (cutoff != cutoff_) {
            cutoff_ = cutoff;
            gain_ = std::tan(std::numbers::pi_v<float> * cutoff * kSecondsPerFrame);
        }
        const float feedback = damping_ + gain_;
        const Frame high = (input - band_ * feedback - low_) * (1 / (1 + gain_ * feedback));
        const Frame band = high * gain_ + band_;
        const Frame low = band * gain_ + low_;
        band_ = band + high * gain_;
        low_ = low + band * gain_;
        return {low, band * damping_, high};
    }

private:
    float damping_;
    float cutoff_ = 0;
    float gain_ = 0;
    Frame band_;
    Frame low_;
};

}  // namespace kelvane::music
