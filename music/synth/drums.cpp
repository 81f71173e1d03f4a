#include "music/synth/drums.h"

#include <cmath>
#include <cstdint>

#include "music/synth/envelope.h"
#include "music/synth/filter.h"
#include "music/synth/oscillators.h"

namespace kelvane::music {
namespace {

constexpr double kStrike = 0.0005;

/// No two hits sound quite alike.
Noise NoiseFor(const Note& note) {
    return Noise(static_cast<std::uint32_t>(FrameCount(note.start)));
}

struct Cymbal {
    float lowest_hertz;
    float highest_hertz;
    float lifetime;
};

Sound Strike(const Cymbal& cymbal, const Note& note) {
    Noise noise = NoiseFor(note);
    Filter floor;
    Filter ceiling;
    const Envelope envelope{kStrike, 2 * cymbal.lifetime, 4 * cymbal.lifetime};
    return Record(envelope, [&](float time) {
        const Frame hiss = floor.Process(noise.Next(), cymbal.lowest_hertz).high;
        return ceiling.Process(hiss, cymbal.highest_hertz).low * Decay(time, cymbal.lifetime);
    });
}

}  // namespace

Sound Kick(const Note&) {
    constexpr float kThumpHertz = 49;
    constexpr float kKnockHertz = 170;
    constexpr float kKnockLifetime = 0.022F;
    constexpr float kClickHertz = 1400;
    constexpr float kClickLifetime = 0.002F;
    constexpr float kLifetime = 0.13F;
    constexpr float kDrive = 1.8F;
    Oscillator skin;
    return Record({.attack = kStrike, .hold = 0.12, .release = 0.2}, [&](float time) {
        const float hertz = kThumpHertz + kKnockHertz * Decay(time, kKnockLifetime) +
                            kClickHertz * Decay(time, kClickLifetime);
        return Pan(std::tanh(kDrive * skin.Sine(hertz) * Decay(time, kLifetime)));
    });
}

Sound Snare(const Note& note) {
    constexpr float kSkinHertz = 185;
    constexpr float kSkinLifetime = 0.045F;
    constexpr float kSkinLevel = 0.55F;
    constexpr float kWiresHertz = 2600;
    constexpr float kWiresResonance = 0.45F;
    constexpr float kWiresLifetime = 0.085F;
    Noise noise = NoiseFor(note);
    Oscillator skin;
    Filter wires(kWiresResonance);
    return Record({.attack = kStrike, .hold = 0.15, .release = 0.2}, [&](float time) {
        return Pan(skin.Sine(kSkinHertz) * kSkinLevel * Decay(time, kSkinLifetime)) +
               wires.Process(noise.Next(), kWiresHertz).band * Decay(time, kWiresLifetime);
    });
}

Sound ClosedHat(const Note& note) {
    return Strike({.lowest_hertz = 7000, .highest_hertz = 13000, .lifetime = 0.02F}, note);
}

Sound OpenHat(const Note& note) {
    return Strike({.lowest_hertz = 6000, .highest_hertz = 12000, .lifetime = 0.07F}, note);
}

Sound Crash(const Note& note) {
    return Strike({.lowest_hertz = 3500, .highest_hertz = 9000, .lifetime = 0.6F}, note);
}

Sound Riser(const Note& note) {
    constexpr float kStartHertz = 350;
    constexpr float kOctaves = 4.3F;
    constexpr float kResonance = 3;
    Noise noise = NoiseFor(note);
    Filter sweep(kResonance);
    return Record({.attack = note.length, .hold = note.length, .release = 0.08}, [&](float time) {
        const auto progress = static_cast<float>(time / note.length);
        return sweep.Process(noise.Next(), kStartHertz * std::exp2(kOctaves * progress)).band;
    });
}

}  // namespace kelvane::music
