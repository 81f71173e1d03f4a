#include "music/mix/mixer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "music/mix/effects.h"
#include "music/score/score.h"
#include "music/synth/drums.h"
#include "music/synth/keyboards.h"

namespace kelvane::music {
namespace {

/// One strip of the mixing desk.
struct Channel {
    Instrument instrument;
    Sound (*play)(const Note&);
    float level;
    float echo;     ///< The share sent to the echo.
    float reverb;   ///< The share sent to the hall.
    float ducking;  ///< How far the channel gives way to each kick, from 0 to 1.
};

// clang-format off
constexpr Channel kChannels[] = {
    //                                  level   echo   reverb ducking
    {Instrument::kKick,      Kick,      0.480F, 0.00F, 0.00F, 0.00F},
    {Instrument::kSnare,     Snare,     0.430F, 0.00F, 0.16F, 0.00F},
    {Instrument::kClosedHat, ClosedHat, 0.270F, 0.00F, 0.04F, 0.00F},
    {Instrument::kOpenHat,   OpenHat,   0.190F, 0.00F, 0.06F, 0.00F},
    {Instrument::kCrash,     Crash,     0.220F, 0.00F, 0.12F, 0.00F},
    {Instrument::kRiser,     Riser,     0.260F, 0.20F, 0.20F, 0.30F},
    {Instrument::kBass,      Bass,      0.160F, 0.00F, 0.00F, 0.75F},
    {Instrument::kPad,       Pad,       0.042F, 0.00F, 0.20F, 0.65F},
    {Instrument::kPluck,     Pluck,     0.130F, 0.40F, 0.12F, 0.30F},
    {Instrument::kBell,      Bell,      0.110F, 0.45F, 0.20F, 0.00F},
    {Instrument::kLead,      Lead,      0.135F, 0.35F, 0.14F, 0.15F},
};
// clang-format on

constexpr double kEchoSeconds = 3 * kSecondsPerStep;
constexpr float kReverbSeconds = 2.4F;
constexpr float kRingOutSeconds = 2;
/// Leaves room for the overshoot that MP3 coding adds.
constexpr float kCeiling = 0.84F;

std::size_t TrackFrames(std::span<const Note> notes) {
    double end = 0;
    for (const Note& note : notes) end = std::max(end, note.start + note.length);
    return FrameCount(end + kRingOutSeconds);
}

/// For each frame, from 0 to 1, how much room the kick drum asks for. This makes the track pump.
std::vector<float> KickPressure(std::span<const Note> notes, std::size_t frames) {
    constexpr std::size_t kRise = FrameCount(0.005);
    constexpr std::size_t kFall = FrameCount(2.5 * kSecondsPerStep);
    std::vector<float> pressure(frames);
    for (const Note& note : notes) {
        if (note.instrument != Instrument::kKick) continue;
        const std::size_t start = FrameCount(note.start);
        for (std::size_t i = 0; i < kFall; ++i) {
            const auto age = static_cast<float>(i);
            pressure[start + i] = note.velocity * std::min(age / kRise, 1 - age / kFall);
        }
    }
    return pressure;
}

class Desk {
public:
    explicit Desk(std::span<const Note> notes)
        : dry_(TrackFrames(notes)),
          to_echo_(dry_.size()),
          to_reverb_(dry_.size()),
          kick_pressure_(KickPressure(notes, dry_.size())) {}

    void Play(const Channel& channel, const Note& note) {
        const Sound sound = channel.play(note);
        const std::size_t start = FrameCount(note.start);
        const std::size_t end = std::min(start + sound.size(), dry_.size());
        for (std::size_t i = start; i < end; ++i) {
            const float ducked = 1 - channel.ducking * kick_pressure_[i];
            const Frame frame = sound[i - start] * (channel.level * note.velocity * ducked);
            dry_[i] += frame;
            to_echo_[i] += frame * channel.echo;
            to_reverb_[i] += frame * channel.reverb;
        }
    }

    Sound Master() const {
        const Sound echo = Echo(to_echo_, kEchoSeconds);
        Sound track = Reverb(to_reverb_, kReverbSeconds);
        for (std::size_t i = 0; i < track.size(); ++i) {
            const float left_to_play = static_cast<float>(track.size() - i) * kSecondsPerFrame;
            const float fade = std::min<float>(left_to_play / kRingOutSeconds, 1);
            track[i] = (track[i] + dry_[i] + echo[i]) * fade;
        }
        Limit(track, kCeiling);
        return track;
    }

private:
    Sound dry_;
    Sound to_echo_;
    Sound to_reverb_;
    std::vector<float> kick_pressure_;
};

}  // namespace

Sound Mix(std::span<const Note> notes) {
    Desk desk(notes);
    for (const Channel& channel : kChannels) {
        for (const Note& note : notes) {
            if (note.instrument == channel.instrument) desk.Play(channel, note);
        }
    }
    return desk.Master();
}

}  // namespace kelvane::music
