#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/sound/pcm.h"

namespace lumora::platform::sound {

/// Works out which frame is being heard. A device asks for a block just as it starts to play the
/// one before, so the listener is between the starts of the last two blocks that were mixed.
class Playhead {
public:
    explicit Playhead(int output_rate)
        : block_duration_(static_cast<double>(kBlockFrames) / output_rate) {}

    /// The device has asked for a block, which begins at frame `index`.
    void BeginBlock(int64_t index, Clock::time_point now) {
        heard_ = audible_end_;
        audible_end_ = index;
        block_time_ = now;
    }

    /// Stands still at `index`.
    void RestAt(int64_t index) { heard_ = audible_end_ = index; }

    /// All frames before this one have been played.
    int64_t heard() const { return heard_; }

    int64_t At(Clock::time_point now) const {
        const double progress = std::clamp((now - block_time_) / block_duration_, 0.0, 1.0);
        return heard_ + static_cast<int64_t>(static_cast<double>(audible_end_ - heard_) * progress);
    }

private:
    const std::chrono::duration<double> block_duration_;
    int64_t heard_ = 0;
    int64_t audible_end_ = 0;
    Clock::time_point block_time_;
};

}  // namespace lumora::platform::sound
