#include "platform/sound/mix/voice.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/sound/mix/analysis.h"

namespace lumora::platform::sound {
namespace {

/// A spectrum is centred on the frame being heard, so half of it lies in the past.
constexpr int kHistoryFrames = Spectrum::kMaxPoints / 2;

/// Spare room, so that old frames are dropped in large steps.
constexpr int kSlackFrames = 8 * kBlockFrames;

bool Runs(ChannelState state) { return state == kPlaying || state == kStalled; }

/// Turns the mono frames in the first half of `block` into stereo frames.
void SpreadToStereo(std::span<float> block) {
    for (size_t frame = block.size() / kStereo; frame-- > 0;) {
        block[kStereo * frame] = block[kStereo * frame + 1] = block[frame];
    }
}

}  // namespace

Voice::Voice(Format format, int output_rate)
    : format_(format),
      output_rate_(output_rate),
      controls_(format.rate),
      frames_(format.channels),
      resampler_(format.channels),
      playhead_(output_rate) {}

void Voice::Reserve(int64_t frames_ahead) {
    const std::lock_guard lock(mutex_);
    frames_.Reserve(kHistoryFrames + frames_ahead + kSlackFrames);
}

void Voice::Restart(Place place) {
    const std::lock_guard lock(mutex_);
    frames_.Clear();
    timeline_.Restart(place);
    resampler_.Restart();
    playhead_.RestAt(0);
    complete_ = ended_ = false;
}

void Voice::Append(std::span<const float> samples, Place place, bool repeats) {
    const std::lock_guard lock(mutex_);
    if (!frames_.HasRoomFor(samples)) frames_.DropBefore(playhead_.heard() - kHistoryFrames);
    timeline_.DropBefore(playhead_.heard());
    timeline_.Note(frames_.end(), place, repeats);
    frames_.Append(samples);
    if (state_ == kStalled) state_ = kPlaying;
}

void Voice::SetComplete(bool complete) {
    const std::lock_guard lock(mutex_);
    complete_ = complete;
}

bool Voice::DropRepeats() {
    const std::lock_guard lock(mutex_);
    const auto round_start = timeline_.DropRepeatsFrom(resampler_.consumed());
    if (round_start) frames_.DropFrom(*round_start);
    return round_start.has_value();
}

int64_t Voice::FramesAhead() const {
    const std::lock_guard lock(mutex_);
    return frames_.end() - playhead_.heard();
}

void Voice::SetState(ChannelState state) {
    const std::lock_guard lock(mutex_);
    if (state == kPaused && !Runs(state_)) return;
    if (!Runs(state)) RestPlayhead();
    if (!Runs(state_)) controls_.SkipGainRamp();
    state_ = state;
}

ChannelState Voice::State() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

void Voice::Rest() {
    const std::lock_guard lock(mutex_);
    RestPlayhead();
}

bool Voice::IsRunning() const { return Runs(State()); }

bool Voice::HasEnded() const {
    const std::lock_guard lock(mutex_);
    return ended_;
}

Place Voice::Heard() const {
    const std::lock_guard lock(mutex_);
    return timeline_.At(playhead_.At(Clock::now()));
}

void Voice::AddSync(Sync sync) {
    const std::lock_guard lock(mutex_);
    syncs_.push_back(std::move(sync));
}

void Voice::RemoveSyncs() {
    std::vector<Sync> removed;  // Destroyed after the lock has been given up.
    const std::lock_guard lock(mutex_);
    removed.swap(syncs_);
}

void Voice::MixInto(std::span<float> mix, Clock::time_point now) {
    if (!IsRunning()) return;
    std::array<float, kBlockSamples> block{};
    const auto own_channels = std::span(block).first(format_.SamplesIn(kBlockFrames));
    if (!ReadBlock(own_channels, now, controls_.Frequency(now) / output_rate_)) return;
    if (format_.channels == 1) SpreadToStereo(block);
    controls_.Apply(block, mix, now);
}

/// False if the voice does not run any more.
bool Voice::ReadBlock(std::span<float> block, Clock::time_point now, double step) {
    const std::lock_guard lock(mutex_);
    if (!Runs(state_)) return false;
    const int64_t heard_from = playhead_.heard();
    playhead_.BeginBlock(resampler_.position(), now);
    ended_ = complete_ && playhead_.heard() == frames_.end();
    FireSyncs(heard_from);
    if (ended_) {
        state_ = kStopped;
        return false;
    }
    const int made = resampler_.Read(frames_, complete_, step, block);
    state_ = made == 0 && !complete_ ? kStalled : kPlaying;
    return true;
}

/// What the device has been given will still be heard.
void Voice::RestPlayhead() {
    if (ended_) return;
    const int64_t heard_from = playhead_.heard();
    playhead_.RestAt(resampler_.position());
    FireSyncs(heard_from);
}

void Voice::FireSyncs(int64_t heard_from) {
    const int64_t heard_to = playhead_.heard();
    for (const Sync& sync : syncs_) {
        const bool due = sync.frame ? timeline_.Passes(*sync.frame, heard_from, heard_to)
                                    : ended_ || timeline_.Repeats(heard_from, heard_to);
        if (due) sync.function();
    }
}

}  // namespace lumora::platform::sound
