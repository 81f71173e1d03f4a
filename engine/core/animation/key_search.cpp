#include "engine/core/animation/key_search.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/base/flags.h"
#include "engine/core/math/numeric.h"

namespace lumora::engine {
namespace {

/// The frames of a range that a channel really stores.
class KeyTrack {
public:
    KeyTrack(const AnimationKeys& keys, KeyChannel channel, FrameRange range)
        : keys_(keys),
          channel_(channel),
          first_(std::max(range.first, 0)),
          last_(std::min(range.last, keys.StoredFrames(channel) - 1)) {}

    // These step only over the frames that hold something, however long the timeline is.
    std::optional<int> AtOrBefore(int start) const {
        for (auto frame = keys_.flags.WrittenAtOrBefore(std::min(start, last_)); frame >= first_;
             frame = keys_.flags.WrittenAtOrBefore(frame - 1)) {
            if (Has(keys_.flags[static_cast<std::size_t>(frame)], channel_)) {
                return static_cast<int>(frame);
            }
        }
        return std::nullopt;
    }

    std::optional<int> After(int start) const {
        for (auto frame = keys_.flags.WrittenAfter(std::max(start, first_ - 1)); frame <= last_;
             frame = keys_.flags.WrittenAfter(frame)) {
            if (Has(keys_.flags[static_cast<std::size_t>(frame)], channel_)) {
                return static_cast<int>(frame);
            }
        }
        return std::nullopt;
    }

    std::optional<int> Earliest() const { return After(first_ - 1); }
    std::optional<int> Latest() const { return AtOrBefore(last_); }

private:
    const AnimationKeys& keys_;
    KeyChannel channel_;
    int first_;
    int last_;
};

}  // namespace

std::optional<KeyInterval> FindKeys(const AnimationKeys& keys, KeyChannel channel, float time,
                                    FrameRange range) {
    time =
        std::max(static_cast<float>(range.first), std::min(time, static_cast<float>(range.last)));
    const int frame = TruncateToInt(time);
    const KeyTrack track(keys, channel, range);

    std::optional<int> from = track.AtOrBefore(frame);
    if (!from) from = track.Latest();
    if (!from) return std::nullopt;
    std::optional<int> to = track.After(frame);
    if (!to) to = track.Earliest();

    if (to == from) return KeyInterval{*from, *to};
    return KeyInterval{*from, *to,
                       (time - static_cast<float>(*from)) / static_cast<float>(*to - *from)};
}

}  // namespace lumora::engine
