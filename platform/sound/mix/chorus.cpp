#include "platform/sound/mix/chorus.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::platform::sound {
namespace {

constexpr float kPercent = 100;
constexpr float kMaxFeedbackPercent = 99;
constexpr float kMaxFrequency = 10;
constexpr int kMaxDelayMilliseconds = 20;
constexpr float kFullTurn = 360;

/// Echoes below this are dropped before they decay into numbers that are slow to compute with.
constexpr float kInaudible = 1e-12f;

double Swing(int waveform, double turns) {
    const double sine = std::sin(2 * std::numbers::pi * turns);
    return waveform == kWaveSine ? sine : std::asin(sine) * 2 / std::numbers::pi;
}

}  // namespace

// At full depth the delay swings up to twice its setting; interpolation needs a frame on each side.
Chorus::Chorus(int rate)
    : rate_(rate),
      history_(Format{rate, kStereo}.FramesIn(int64_t{2} * kMaxDelayMilliseconds) + 2) {}

Error Chorus::SetParameters(const ChorusParameters& parameters) {
    const bool valid =
        InRange(parameters.wet_percent, 0, kPercent) &&
        InRange(parameters.depth_percent, 0, kPercent) &&
        InRange(parameters.feedback_percent, -kMaxFeedbackPercent, kMaxFeedbackPercent) &&
        InRange(parameters.frequency, 0, kMaxFrequency) &&
        InRange(parameters.delay_ms, 0, kMaxDelayMilliseconds) &&
        InRange(parameters.phase_degrees, -kFullTurn / 2, kFullTurn / 2) &&
        (parameters.waveform == kWaveSine || parameters.waveform == kWaveTriangle);
    if (!valid) return kErrorArgument;
    const std::lock_guard lock(mutex_);
    parameters_ = parameters;
    return kOk;
}

void Chorus::Reset() {
    const std::lock_guard lock(mutex_);
    std::fill(history_.begin(), history_.end(), std::array<float, kStereo>{});
    phase_ = 0;
}

void Chorus::Process(std::span<float> block) {
    const std::lock_guard lock(mutex_);
    const double right_lead = parameters_.phase_degrees / kFullTurn;
    for (size_t first = 0; first < block.size(); first += kStereo) {
        for (int side = 0; side < kStereo; ++side) {
            float& sample = block[first + side];
            const float wet = Delayed(side, DelayFrames(phase_ + side * right_lead));
            const float fed = sample + wet * parameters_.feedback_percent / kPercent;
            history_[next_][side] = std::abs(fed) < kInaudible ? 0 : fed;
            sample = std::lerp(sample, wet, parameters_.wet_percent / kPercent);
        }
        next_ = (next_ + 1) % history_.size();
        phase_ = std::fmod(phase_ + double{parameters_.frequency} / rate_, 1.0);
    }
}

double Chorus::DelayFrames(double phase) const {
    const double swing = Swing(parameters_.waveform, phase) * parameters_.depth_percent / kPercent;
    return std::max(1.0, parameters_.delay_ms * (1 + swing) * rate_ / kMillisecondsPerSecond);
}

float Chorus::Delayed(int side, double frames) const {
    const auto whole = static_cast<size_t>(frames);
    const auto ago = [&](size_t count) {
        return history_[(next_ + history_.size() - count) % history_.size()][side];
    };
    return std::lerp(ago(whole), ago(whole + 1), static_cast<float>(frames - std::floor(frames)));
}

}  // namespace lumora::platform::sound
