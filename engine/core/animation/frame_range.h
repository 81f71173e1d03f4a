#pragma once

namespace lumora::engine {

/// A stretch of an animation's timeline, both ends included.
struct FrameRange {
    int first = 0;
    int last = 0;

    constexpr double Length() const { return static_cast<double>(last) - first; }
};

}  // namespace lumora::engine
