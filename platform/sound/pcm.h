// Units and conversions of raw sound.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/sound/constants.h"

namespace lumora::platform::sound {

using Clock = std::chrono::steady_clock;

inline constexpr int kStereo = 2;
inline constexpr int kPcmBits = 16;
inline constexpr int kMillisecondsPerSecond = 1000;

/// The frames that a device takes or gives at a time.
inline constexpr int kBlockFrames = 1024;
/// The samples of a block in stereo.
inline constexpr int kBlockSamples = kBlockFrames * kStereo;

struct Format {
    int rate = 0;
    int channels = 0;

    bool IsPlayable() const {
        return rate >= kMinRate && rate <= kMaxRate && channels >= 1 && channels <= kStereo;
    }
    /// Callers count in 16-bit frames, whatever the source holds.
    int FrameBytes() const { return channels * static_cast<int>(sizeof(int16_t)); }
    std::size_t SamplesIn(int frames) const { return static_cast<std::size_t>(frames) * channels; }
    int64_t FramesIn(int64_t milliseconds) const {
        return rate * milliseconds / kMillisecondsPerSecond;
    }
};

/// False for a value that is not a number.
inline bool InRange(float value, float low, float high) { return value >= low && value <= high; }

inline float FromPcm(int16_t sample) { return static_cast<float>(sample) / kFullLevel; }

/// Clips what lies beyond full scale.
inline int16_t ToPcm(float sample) {
    return static_cast<int16_t>(
        std::lrint(std::clamp<float>(sample * kFullLevel, -kFullLevel, kFullLevel - 1)));
}

}  // namespace lumora::platform::sound
