#include "platform/sound/mix/mixer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "platform/sound/pcm.h"

namespace lumora::platform::sound {
namespace {

constexpr float kPercent = 100;
constexpr float kLoadSmoothing = 0.1f;  // The weight of the newest block.

}  // namespace

void Mixer::Add(Voice& voice) {
    const std::lock_guard lock(mutex_);
    voices_.push_back(&voice);
}

void Mixer::Remove(Voice& voice) {
    const std::lock_guard lock(mutex_);
    std::erase(voices_, &voice);
}

void Mixer::Mix(std::span<int16_t> block) {
    const std::lock_guard lock(mutex_);
    const auto start = Clock::now();
    std::array<float, kBlockSamples> mix{};
    if (!paused_) {
        for (Voice* voice : voices_) voice->MixInto(mix, start);
    }
    std::transform(mix.begin(), mix.end(), block.begin(),
                   [gain = volume()](float sample) { return ToPcm(sample * gain); });

    const std::chrono::duration<float> spent = Clock::now() - start;
    const float load = kPercent * spent.count() * static_cast<float>(rate_) / kBlockFrames;
    load_percent_ = std::lerp(load_percent(), load, kLoadSmoothing);
}

void Mixer::SetPaused(bool paused) {
    const std::lock_guard lock(mutex_);
    paused_ = paused;
    if (!paused) return;
    for (Voice* voice : voices_) voice->Rest();
}

Error Mixer::SetVolume(float volume) {
    if (!InRange(volume, 0, 1)) return kErrorArgument;
    volume_ = volume;
    return kOk;
}

}  // namespace lumora::platform::sound
