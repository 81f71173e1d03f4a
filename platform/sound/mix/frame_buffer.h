#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

namespace lumora::platform::sound {

/// A window that slides over a run of interleaved frames. Frames keep their index for good, and
/// always lie in one piece of memory.
class FrameBuffer {
public:
    explicit FrameBuffer(int channels) : channels_(channels) {}

    /// The index that the next frame will get.
    int64_t end() const { return begin_ + std::ssize(samples_) / channels_; }

    /// The samples from `index` on, or from the oldest frame that is still held.
    std::span<const float> From(int64_t index) const {
        return std::span(samples_).subspan(Offset(index));
    }
    std::span<const float> Newest(int64_t frames) const { return From(end() - frames); }

    void Reserve(int64_t frames) { samples_.reserve(frames * channels_); }
    void Append(std::span<const float> samples) {
        samples_.insert(samples_.end(), samples.begin(), samples.end());
    }
    bool HasRoomFor(std::span<const float> samples) const {
        return samples_.size() + samples.size() <= samples_.capacity();
    }

    void DropBefore(int64_t index) {
        const int64_t count = Offset(index);
        samples_.erase(samples_.begin(), samples_.begin() + count);
        begin_ += count / channels_;
    }
    void DropFrom(int64_t index) { samples_.resize(Offset(index)); }

    /// Starts again at index 0.
    void Clear() {
        samples_.clear();
        begin_ = 0;
    }

private:
    int64_t Offset(int64_t index) const {
        return (std::clamp(index, begin_, end()) - begin_) * channels_;
    }

    const int channels_;
    int64_t begin_ = 0;
    std::vector<float> samples_;
};

}  // namespace lumora::platform::sound
