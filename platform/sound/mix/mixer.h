#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/sound/constants.h"
#include "platform/sound/mix/voice.h"

namespace lumora::platform::sound {

/// Sums the voices of one output into blocks of 16-bit stereo.
class Mixer {
public:
    explicit Mixer(int rate) : rate_(rate) {}

    /// The voice must be removed before it is destroyed.
    void Add(Voice& voice);
    void Remove(Voice& voice);

    /// No block is mixed while the result lives, so several changes are heard as one.
    std::unique_lock<std::mutex> Hold() { return std::unique_lock(mutex_); }

    /// Called by the device's thread. Allocates nothing, and never waits for a file or a caller.
    void Mix(std::span<int16_t> block);

    /// A paused mixer gives silence, and its channels stay where they are.
    void SetPaused(bool paused);

    Error SetVolume(float volume);
    float volume() const { return volume_; }

    /// The share of the time that mixing takes.
    float load_percent() const { return load_percent_; }

    int rate() const { return rate_; }

private:
    const int rate_;
    std::atomic<float> volume_ = 1;
    std::atomic<float> load_percent_ = 0;

    std::mutex mutex_;
    std::vector<Voice*> voices_;
    bool paused_ = false;
};

}  // namespace lumora::platform::sound
