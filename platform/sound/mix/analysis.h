// Answers to `GetData` and `GetLevel`, from interleaved samples. Nothing here allocates, and the
// caller's buffer needs no alignment.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/sound/pcm.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

inline constexpr int kLevelMilliseconds = 20;

/// The peaks of the first 20 ms: the left in bits 0-15, the right in bits 16-31.
int PackedPeaks(std::span<const float> samples, Format format);

inline bool IsSpectrumRequest(int request) { return request & kDataFft256; }

/// The whole frames that a request for sample data has room for.
int64_t RequestedFrames(int request, Format format);

/// Answers a request for sample data from the first samples, and returns the bytes.
Result<int> CopySamples(std::span<const float> samples, Format format, int request, void* buffer);

/// One spectrum, in two steps, so that a channel need not be held during the transform.
class Spectrum {
public:
    static constexpr int kMaxPoints = 8192;

    /// Builds the tables of all sizes, so that the first spectrum need not.
    static void Prepare();

    explicit Spectrum(int request);

    /// 0 for a request that is not understood.
    int points() const { return points_; }

    /// Takes the mean of the channels of the first frames; those that are missing count as silence.
    void Load(std::span<const float> samples, Format format);

    /// Writes half as many floats as there are points, and returns their size in bytes.
    Result<int> WriteMagnitudes(void* buffer);

private:
    int size_index_;
    int points_;
    bool windowed_;
    std::array<float, kMaxPoints> values_;
};

}  // namespace lumora::platform::sound
