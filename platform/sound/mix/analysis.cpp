#include "platform/sound/mix/analysis.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <mutex>
#include <numbers>
#include <vector>

namespace lumora::platform::sound {
namespace {

constexpr int kMinPoints = 256;
constexpr int kSizeCount = kDataFft8192 - kDataFft256 + 1;
constexpr int kRightShift = 16;

/// The tables and the working memory for transforms of one size.
struct Transform {
    void Build(int points) {
        size_t size = 0;
        kiss_fftr_alloc(points, 0, nullptr, &size);
        plan_memory.resize(size);
        plan = kiss_fftr_alloc(points, 0, plan_memory.data(), &size);
        bins.resize(points / 2 + 1);
        // A Hann window, doubled to keep the height of a sine.
        for (int i = 0; i < points; ++i) {
            window.push_back(static_cast<float>(1 - std::cos(2 * std::numbers::pi * i / points)));
        }
    }

    std::mutex mutex;
    std::vector<std::byte> plan_memory;
    kiss_fftr_cfg plan = nullptr;
    std::vector<kiss_fft_cpx> bins;
    std::vector<float> window;
};

struct Transforms {
    Transforms() {
        for (int i = 0; i < kSizeCount; ++i) by_size[i].Build(kMinPoints << i);
    }
    std::array<Transform, kSizeCount> by_size;
};

Transform& TransformOf(int size_index) {
    static Transforms transforms;
    return transforms.by_size[size_index];
}

uint32_t LevelOf(float peak) { return std::lrint(std::min(peak, 1.f) * kFullLevel); }

int SampleBytes(int request) { return request & kDataFloat ? sizeof(float) : sizeof(int16_t); }

}  // namespace

int PackedPeaks(std::span<const float> samples, Format format) {
    const int64_t count = std::min<int64_t>(std::ssize(samples),
                                            format.FramesIn(kLevelMilliseconds) * format.channels);
    float left = 0;
    float right = 0;
    for (int64_t i = 0; i < count; i += format.channels) {
        left = std::max(left, std::abs(samples[i]));
        right = std::max(right, std::abs(samples[i + format.channels - 1]));
    }
    return static_cast<int>(LevelOf(left) | LevelOf(right) << kRightShift);
}

int64_t RequestedFrames(int request, Format format) {
    return (request & ~kDataFloat) / (SampleBytes(request) * format.channels);
}

Result<int> CopySamples(std::span<const float> samples, Format format, int request, void* buffer) {
    const int sample_bytes = SampleBytes(request);
    if ((request & ~kDataFloat) == kDataAvailable) return std::ssize(samples) * sample_bytes;
    if (!buffer) return kErrorArgument;
    const int64_t count =
        std::min<int64_t>(std::ssize(samples), RequestedFrames(request, format) * format.channels);
    auto* out = static_cast<std::byte*>(buffer);
    for (const float sample : samples.first(count)) {
        const int16_t pcm = ToPcm(sample);
        std::memcpy(out, request & kDataFloat ? static_cast<const void*>(&sample) : &pcm,
                    sample_bytes);
        out += sample_bytes;
    }
    return count * sample_bytes;
}

void Spectrum::Prepare() { TransformOf(0); }

Spectrum::Spectrum(int request)
    : size_index_(request & ~(kDataFft256 | kDataFloat | kDataFftNoWindow)),
      points_(size_index_ < kSizeCount ? kMinPoints << size_index_ : 0),
      windowed_(!(request & kDataFftNoWindow)) {}

void Spectrum::Load(std::span<const float> samples, Format format) {
    const auto frames = std::min<int64_t>(std::ssize(samples) / format.channels, points_);
    if (format.channels == 1) {
        std::copy_n(samples.begin(), frames, values_.begin());
    } else {
        for (int64_t i = 0; i < frames; ++i) {
            values_[i] = (samples[kStereo * i] + samples[kStereo * i + 1]) / kStereo;
        }
    }
    std::fill(values_.begin() + frames, values_.begin() + points_, 0.f);
}

Result<int> Spectrum::WriteMagnitudes(void* buffer) {
    if (points_ == 0 || !buffer) return kErrorArgument;
    Transform& transform = TransformOf(size_index_);
    if (windowed_) {
        for (int i = 0; i < points_; ++i) values_[i] *= transform.window[i];
    }
    const std::lock_guard lock(transform.mutex);
    kiss_fftr(transform.plan, values_.data(), transform.bins.data());

    const int count = points_ / 2;
    const float scale = 1.f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const kiss_fft_cpx& bin = transform.bins[i];
        values_[i] = std::sqrt(bin.r * bin.r + bin.i * bin.i) * scale;
    }
    const int bytes = count * static_cast<int>(sizeof(float));
    std::memcpy(buffer, values_.data(), bytes);
    return bytes;
}

}  // namespace lumora::platform::sound
