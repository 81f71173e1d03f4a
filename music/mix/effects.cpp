#include "music/mix/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "music/synth/filter.h"

namespace kelvane::music {
namespace {

/// Low notes are kept out of the echo and the hall, where they would only muddy the mix.
constexpr float kLowestWetHertz = 250;

class DelayLine {
public:
    explicit DelayLine(std::size_t frames) : frames_(frames) {}

    Frame oldest() const { return frames_[position_]; }
    float seconds() const { return static_cast<float>(frames_.size()) * kSecondsPerFrame; }

    void Push(Frame frame) {
        frames_[position_] = frame;
        if (++position_ == frames_.size()) position_ = 0;
    }

private:
    Sound frames_;
    std::size_t position_ = 0;
};

Frame Swapped(Frame frame) { return {frame.right, frame.left}; }

/// Smears a click into a dense burst without colouring it.
Frame AllPass(DelayLine& line, Frame input) {
    constexpr float kGain = 0.62F;
    const Frame delayed = line.oldest();
    const Frame stored = input + delayed * kGain;
    line.Push(stored);
    return delayed - stored * kGain;
}

/// One way that sound takes from wall to wall, losing strength and treble.
class Reflection {
public:
    Reflection(std::size_t frames, float reverb_seconds)
        : line_(frames), gain_(std::pow(kMinus60Decibels, line_.seconds() / reverb_seconds)) {}

    Frame Arrive() {
        arriving_ += (line_.oldest() * gain_ - arriving_) * kTrebleKept;
        return arriving_;
    }
    Frame arriving() const { return arriving_; }
    void Leave(Frame frame) { line_.Push(frame); }

private:
    static constexpr float kMinus60Decibels = 0.001F;
    static constexpr float kTrebleKept = 0.65F;

    DelayLine line_;
    float gain_;
    Frame arriving_;
};

}  // namespace

Sound Echo(const Sound& input, double seconds) {
    constexpr float kFeedback = 0.5F;
    constexpr float kHighestHertz = 3500;
    DelayLine line(FrameCount(seconds));
    Filter floor;
    Filter ceiling;
    Sound output = input;
    for (Frame& frame : output) {
        const Frame fresh =
            floor.Process({(frame.left + frame.right) / 2, 0}, kLowestWetHertz).high;
        frame = ceiling.Process(line.oldest(), kHighestHertz).low;
        line.Push(fresh + Swapped(frame) * kFeedback);
    }
    return output;
}

// A feedback delay network. The lengths are primes, so that the repeats never line up.
Sound Reverb(const Sound& input, float seconds) {
    constexpr std::array<std::size_t, 4> kDiffuserFrames = {149, 263, 431, 613};
    constexpr std::array<std::size_t, 8> kPathFrames = {1327, 1601, 1889, 2213,
                                                        2551, 2927, 3343, 3821};
    std::vector<DelayLine> diffusers(kDiffuserFrames.begin(), kDiffuserFrames.end());
    std::vector<Reflection> paths;
    paths.reserve(kPathFrames.size());
    for (const std::size_t frames : kPathFrames) paths.emplace_back(frames, seconds);

    Filter floor;
    Sound output = input;
    for (Frame& frame : output) {
        Frame fresh = floor.Process(frame, kLowestWetHertz).high;
        for (DelayLine& diffuser : diffusers) fresh = AllPass(diffuser, fresh);

        Frame sum;
        for (Reflection& path : paths) sum += path.Arrive();
        // Taking twice the mean from each path stirs them together and keeps their energy.
        const Frame twice_mean = sum * (2.0F / kPathFrames.size());
        for (Reflection& path : paths) path.Leave(fresh + Swapped(path.arriving() - twice_mean));

        // Each ear listens to paths of its own, which makes the hall wide.
        frame = {};
        for (std::size_t path = 0; path < paths.size(); path += 2) {
            frame += {paths[path].arriving().left, paths[path + 1].arriving().right};
        }
    }
    return output;
}

void Limit(Sound& sound, float ceiling) {
    constexpr float kAttackPerFrame = 60 * kSecondsPerFrame;
    constexpr float kReleasePerFrame = 3 * kSecondsPerFrame;
    std::vector<float> gains(sound.size());
    float gain = 1;
    for (std::size_t i = sound.size(); i-- > 0;) {
        const float peak = std::max({std::abs(sound[i].left), std::abs(sound[i].right), ceiling});
        gains[i] = gain = std::min(gain + kAttackPerFrame, ceiling / peak);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        gain = std::min(gain + kReleasePerFrame, gains[i]);
        sound[i] = sound[i] * gain;
    }
}

}  // namespace kelvane::music
