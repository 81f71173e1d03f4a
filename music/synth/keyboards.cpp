#include "music/synth/keyboards.h"

#include <algorithm>
#include <cmath>

#include "music/synth/envelope.h"
#include "music/synth/filter.h"
#include "music/synth/oscillators.h"

namespace kelvane::music {
namespace {

/// Three saws, slightly out of tune with each other and spread from left to right.
class SawChoir {
public:
    /// `detune` is a share of the frequency.
    explicit SawChoir(float detune) : detune_(detune) {}

    Frame Next(float hertz) {
        return Pan(centre_.Saw(hertz)) +
               Pan(flat_.Saw(hertz * (1 - detune_)) * kSideLevel, -kWidth) +
               Pan(sharp_.Saw(hertz * (1 + detune_)) * kSideLevel, kWidth);
    }

private:
    static constexpr float kSideLevel = 0.4F;
    static constexpr float kWidth = 0.9F;

    float detune_;
    Oscillator centre_;
    Oscillator flat_{0.13F};
    Oscillator sharp_{0.79F};
};

/// A cutoff that starts high and settles, the more so the brighter the note is played.
struct FilterSweep {
    float dullest_hertz;
    float settled_hertz;  ///< Added at full brightness.
    float struck_hertz;   ///< Added at full brightness, at the start of the note.
    float lifetime;

    float At(float time, const Note& note) const {
        return dullest_hertz +
               note.brightness * (settled_hertz + struck_hertz * Decay(time, lifetime));
    }
};

}  // namespace

Sound Bass(const Note& note) {
    constexpr FilterSweep kSweep{160, 300, 1500, 0.07F};
    constexpr float kResonance = 1.3F;
    constexpr float kSineLevel = 0.6F;
    constexpr double kGap = 0.02;
    const float hertz = Hertz(note.pitch);
    Oscillator sine;
    Oscillator saw(0.5F);  // Half a turn on, its fundamental is in step with the sine.
    Filter filter(kResonance);
    return Record({.attack = 0.004, .hold = note.length - kGap, .release = 0.04}, [&](float time) {
        return Pan(sine.Sine(hertz) * kSineLevel) +
               filter.Process(Pan(saw.Saw(hertz)), kSweep.At(time, note)).low;
    });
}

Sound Pad(const Note& note) {
    constexpr float kDullestHertz = 500;
    constexpr float kOctaves = 3;
    constexpr float kDetune = 0.006F;
    const float hertz = Hertz(note.pitch);
    const float cutoff = kDullestHertz * std::exp2(kOctaves * note.brightness);
    SawChoir choir(kDetune);
    Filter filter;
    return Record({.attack = 0.15, .hold = note.length, .release = 0.45},
                  [&](float) { return filter.Process(choir.Next(hertz), cutoff).low; });
}

Sound Pluck(const Note& note) {
    constexpr FilterSweep kSweep{500, 600, 6000, 0.05F};
    constexpr float kResonance = 1.6F;
    constexpr float kLifetime = 0.11F;
    constexpr int kCentrePitch = 67;
    constexpr float kPanPerSemitone = 0.05F;
    const float hertz = Hertz(note.pitch);
    const float position = static_cast<float>(note.pitch - kCentrePitch) * kPanPerSemitone;
    Oscillator saw;
    Filter filter(kResonance);
    return Record({.attack = 0.002, .hold = note.length, .release = 0.15}, [&](float time) {
        const Frame string = Pan(saw.Saw(hertz) * Decay(time, kLifetime), position);
        return filter.Process(string, kSweep.At(time, note)).low;
    });
}

Sound Bell(const Note& note) {
    constexpr float kOvertone = 3;
    constexpr float kBendTurns = 0.22F;
    constexpr float kBendLifetime = 0.25F;
    constexpr float kLifetime = 0.6F;
    const float hertz = Hertz(note.pitch);
    Oscillator carrier;
    Oscillator modulator;
    return Record({.attack = 0.002, .hold = note.length, .release = 0.6}, [&](float time) {
        const float bend = modulator.Sine(hertz * kOvertone) * Decay(time, kBendLifetime);
        return Pan(carrier.Sine(hertz, bend * kBendTurns) * Decay(time, kLifetime));
    });
}

Sound Lead(const Note& note) {
    constexpr FilterSweep kSweep{1200, 2200, 3000, 0.18F};
    constexpr float kDetune = 0.004F;
    constexpr float kVibratoHertz = 5.4F;
    constexpr float kVibratoDepth = 0.009F;
    constexpr float kVibratoOnset = 0.6F;
    constexpr float kSubOctaveLevel = 0.25F;
    constexpr double kGap = 0.03;
    const float hertz = Hertz(note.pitch);
    SawChoir choir(kDetune);
    Oscillator sub_octave;
    Oscillator vibrato;
    Filter filter;
    return Record({.attack = 0.008, .hold = note.length - kGap, .release = 0.14}, [&](float time) {
        const float depth = kVibratoDepth * std::min(time / kVibratoOnset, 1.0F);
        const float sung = hertz * (1 + depth * vibrato.Sine(kVibratoHertz));
        const Frame voice = choir.Next(sung) + Pan(sub_octave.Saw(sung / 2) * kSubOctaveLevel);
        return filter.Process(voice, kSweep.At(time, note)).low;
    });
}

}  // namespace kelvane::music
