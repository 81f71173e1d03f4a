#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

#include "platform/sound/pcm.h"
#include "platform/sound/records.h"

namespace lumora::platform::sound {

/// Blends a sound with a copy of itself whose delay swings slowly to and fro.
class Chorus {
public:
    explicit Chorus(int rate);

    Error SetParameters(const ChorusParameters& parameters);

    /// Forgets the sound so far and starts the swing anew.
    void Reset();

    /// Changes stereo frames in place.
    void Process(std::span<float> block);

private:
    double DelayFrames(double phase) const;
    float Delayed(int side, double frames) const;

    const int rate_;

    std::mutex mutex_;
    ChorusParameters parameters_;
    std::vector<std::array<float, kStereo>> history_;  // A ring.
    size_t next_ = 0;
    double phase_ = 0;  // In turns.
};

}  // namespace lumora::platform::sound
