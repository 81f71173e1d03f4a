#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/sound/mix/frame_buffer.h"

struct SRC_STATE_tag;

namespace lumora::platform::sound {

/// Reads through a frame buffer at any speed. While the speed is exactly 1 it copies.
class Resampler {
public:
    explicit Resampler(int channels);

    /// Goes back to index 0.
    void Restart();

    /// Fills `output`, moving on `step` frames for each, and returns how many frames it could make.
    /// `complete` tells that no more frames will be appended.
    int Read(const FrameBuffer& frames, bool complete, double step, std::span<float> output);

    /// The index that the next output frame stands for.
    int64_t position() const { return static_cast<int64_t>(position_); }

    /// The first index that the filter has not seen; it looks a little ahead of the position.
    int64_t consumed() const { return consumed_; }

private:
    int Copy(const FrameBuffer& frames, std::span<float> output);
    int Filter(const FrameBuffer& frames, bool complete, double step, std::span<float> output);

    const int channels_;
    std::unique_ptr<SRC_STATE_tag, SRC_STATE_tag* (*)(SRC_STATE_tag*)> filter_;
    bool filtering_ = false;
    double position_ = 0;
    int64_t consumed_ = 0;
};

}  // namespace lumora::platform::sound
