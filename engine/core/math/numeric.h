#pragma once

#include <cmath>
#include <limits>

namespace lumora::engine {

/// Rounds toward zero like a cast, but is defined for every input: values beyond the range of
/// `int` give its nearest limit, and NaN gives 0.
inline int TruncateToInt(double value) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    if (std::isnan(value)) return 0;
    if (value <= kLowest) return kLowest;
    if (value >= kHighest) return kHighest;
    return static_cast<int>(value);
}

/// Gives 0 for a value strictly between -0.0001 and 0.0001, the rounding noise of a rotation.
constexpr float SnapToZero(float value) {
    constexpr float kNoise = 1e-4f;
    return value > -kNoise && value < kNoise ? 0.0f : value;
}

}  // namespace lumora::engine
