#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/sound/mix/controls.h"
#include "platform/sound/mix/frame_buffer.h"
#include "platform/sound/mix/playhead.h"
#include "platform/sound/mix/resampler.h"
#include "platform/sound/mix/timeline.h"
#include "platform/sound/pcm.h"

namespace lumora::platform::sound {

/// Runs inside the mixer: it must be brief, must not throw and must not call the sound layer.
using SyncFunction = std::function<void()>;

struct Sync {
    std::optional<int64_t> frame;  ///< None stands for the end.
    SyncFunction function;
};

/// The mixer's side of a playing channel: the decoded frames around the point being heard.
/// One thread appends, the mixer reads, and any thread may look. None of them waits for a decoder.
class Voice {
public:
    Voice(Format format, int output_rate);

    Controls& controls() { return controls_; }

    /// Makes room to decode this far ahead without allocating.
    void Reserve(int64_t frames_ahead);

    /// Drops all frames; the next ones come from `place`.
    void Restart(Place place);

    /// `repeats` marks the first frames of another round of a loop.
    void Append(std::span<const float> samples, Place place, bool repeats);

    /// Tells whether the source has given its last frame.
    void SetComplete(bool complete);

    /// Drops the rounds of a loop that the mixer has not begun. False if there were none.
    bool DropRepeats();

    int64_t FramesAhead() const;

    /// Only a running voice can be paused.
    void SetState(ChannelState state);
    ChannelState State() const;

    /// No more blocks will be mixed for now: the position moves to the end of the last one.
    void Rest();

    /// Playing or stalled.
    bool IsRunning() const;

    /// Whether the last frame has been heard.
    bool HasEnded() const;

    Place Heard() const;

    /// Calls `look` with the frames and the index being heard, while neither can change.
    template <typename Look>
    auto Inspect(Look look) const {
        const std::lock_guard lock(mutex_);
        return look(frames_, playhead_.At(Clock::now()));
    }

    void AddSync(Sync sync);
    void RemoveSyncs();

    /// Adds the next block to the stereo `mix`. Allocates nothing.
    void MixInto(std::span<float> mix, Clock::time_point now);

private:
    bool ReadBlock(std::span<float> block, Clock::time_point now, double step);
    void RestPlayhead();
    void FireSyncs(int64_t heard_from);

    const Format format_;
    const int output_rate_;
    Controls controls_;

    mutable std::mutex mutex_;
    FrameBuffer frames_;
    Timeline timeline_;
    Resampler resampler_;
    Playhead playhead_;
    std::vector<Sync> syncs_;
    ChannelState state_ = kStopped;
    bool complete_ = false;
    bool ended_ = false;
};

}  // namespace lumora::platform::sound
