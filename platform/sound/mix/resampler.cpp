#include "platform/sound/mix/resampler.h"

#include <samplerate.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <new>

#include "platform/sound/pcm.h"

namespace lumora::platform::sound {
namespace {

constexpr double kMaxStep = 256;  // The filter's limit, in either direction.

/// The filter swallows all that it is offered, so it is offered little at a time.
constexpr int kFeedFrames = 128;

constexpr int kFeedSamples = kFeedFrames * kStereo;
constexpr std::array<float, kFeedSamples> kSilence{};

}  // namespace

Resampler::Resampler(int channels)
    : channels_(channels),
      filter_(src_new(SRC_SINC_MEDIUM_QUALITY, channels, nullptr), src_delete) {
    if (!filter_) throw std::bad_alloc();
}

void Resampler::Restart() {
    if (filtering_) src_reset(filter_.get());
    filtering_ = false;
    position_ = 0;
    consumed_ = 0;
}

int Resampler::Read(const FrameBuffer& frames, bool complete, double step,
                    std::span<float> output) {
    filtering_ = filtering_ || step != 1;
    if (!filtering_) return Copy(frames, output);
    return Filter(frames, complete, std::clamp(step, 1 / kMaxStep, kMaxStep), output);
}

int Resampler::Copy(const FrameBuffer& frames, std::span<float> output) {
    const auto samples = frames.From(consumed_);
    const size_t count = std::min(samples.size(), output.size());
    std::copy_n(samples.begin(), count, output.begin());
    const int made = static_cast<int>(count) / channels_;
    consumed_ += made;
    position_ = static_cast<double>(consumed_);
    return made;
}

int Resampler::Filter(const FrameBuffer& frames, bool complete, double step,
                      std::span<float> output) {
    const auto end = static_cast<double>(frames.end());
    const auto frames_left = static_cast<long>(std::ceil((end - position_) / step));
    const long wanted = std::min<long>(std::ssize(output) / channels_, frames_left);
    src_set_ratio(filter_.get(), 1 / step);

    long made = 0;
    while (made < wanted) {
        // Silence after the last frame pushes that frame out of the filter.
        const bool flushing = complete && consumed_ == frames.end();
        const std::span<const float> input = flushing ? kSilence : frames.From(consumed_);
        SRC_DATA data{};
        data.data_in = input.empty() ? kSilence.data() : input.data();
        data.input_frames = std::min<long>(std::ssize(input) / channels_, kFeedFrames);
        data.data_out = &output[made * channels_];
        data.output_frames = wanted - made;
        data.src_ratio = 1 / step;
        if (src_process(filter_.get(), &data) != 0) break;
        if (!flushing) consumed_ += data.input_frames_used;
        made += data.output_frames_gen;
        if (data.input_frames_used == 0 && data.output_frames_gen == 0) break;
    }
    position_ = std::min(position_ + static_cast<double>(made) * step, end);
    return static_cast<int>(made);
}

}  // namespace lumora::platform::sound
