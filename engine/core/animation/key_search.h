#pragma once

#include <optional>

#include "engine/core/animation/animation_keys.h"
#include "engine/core/animation/frame_range.h"

namespace lumora::engine {

/// The two keys that a time is interpolated from.
struct KeyInterval {
    int from = 0;
    int to = 0;
    float fraction = 0;  ///< Outside 0 to 1 before the first key and after the last.
};

/// The keys of a channel on either side of `time`, which is first brought into `range`. A search
/// that reaches one end of the range goes on from the other. Empty when the range has no key.
std::optional<KeyInterval> FindKeys(const AnimationKeys& keys, KeyChannel channel, float time,
                                    FrameRange range);

}  // namespace lumora::engine
