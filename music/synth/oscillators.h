#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "music/score/note.h"
#include "music/synth/sound.h"

namespace kelvane::music {

inline float Hertz(int pitch) {
    constexpr int kConcertA = 69;
    constexpr float kConcertAHertz = 440;
    return kConcertAHertz * std::exp2(static_cast<float>(pitch - kConcertA) / kSemitonesPerOctave);
}

inline float SineOfTurns(float turns) { return std::sin(2 * std::numbers::pi_v<float> * turns); }

/// Each call gives the next sample of a wave whose frequency may change at any time.
class Oscillator {
public:
    /// `phase` is in turns, from 0 to 1.
    explicit Oscillator(float phase = 0) : phase_(phase) {}

    /// `bend` shifts the phase, in turns; another oscillator there gives FM tones.
    float Sine(float hertz, float bend = 0) {
        Advance(hertz * kSecondsPerFrame);
        return SineOfTurns(phase_ + bend);
    }

    /// Band-limited: a parabola rounds off the sample on each side of the jump, which would
    /// otherwise fold harmonics from above the hearing range back into it.
    float Saw(float hertz) {
        const float step = hertz * kSecondsPerFrame;
        Advance(step);
        const float ramp = 2 * phase_ - 1;
        if (phase_ < step) return ramp + Square(1 - phase_ / step);
        if (phase_ > 1 - step) return ramp - Square(1 - (1 - phase_) / step);
        return ramp;
    }

private:
    static float Square(float value) { return value * value; }

    void Advance(float step) {
        phase_ += step;
        if (phase_ >= 1) phase_ -= 1;
    }

    float phase_;
};

/// White noise, different in each ear, and the same on every machine for one seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : generator_(seed) {}

    Frame Next() { return {Sample(), Sample()}; }

private:
    float Sample() {
        return 2 * static_cast<float>(generator_()) / static_cast<float>(std::mt19937::max()) - 1;
    }

    std::mt19937 generator_;
};

}  // namespace kelvane::music
