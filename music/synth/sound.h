#pragma once

#include <cstddef>
#include <vector>

namespace kelvane::music {

inline constexpr int kSampleRate = 44100;
inline constexpr float kSecondsPerFrame = 1.0F / kSampleRate;

/// One sample for each ear; full scale is 1.
struct Frame {
    float left = 0;
    float right = 0;

    Frame operator+(Frame other) const { return {left + other.left, right + other.right}; }
    Frame operator-(Frame other) const { return {left - other.left, right - other.right}; }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    Frame& operator+=(Frame other) { return *this = *this + other; }
};

using Sound = std::vector<Frame>;

constexpr std::size_t FrameCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

/// Places a sample between the left (-1) and the right (1).
constexpr Frame Pan(float sample, float position = 0) {
    return {sample * (1 - position), sample * (1 + position)};
}

}  // namespace kelvane::music
