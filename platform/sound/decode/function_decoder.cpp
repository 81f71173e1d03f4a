#include "platform/sound/decode/function_decoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace lumora::platform::sound {
namespace {

class FunctionDecoder final : public Decoder {
public:
    FunctionDecoder(Format format, StreamFunction function) : function_(std::move(function)) {
        info_.format = format;
        info_.type = kTypeFunction;
        info_.bits = kPcmBits;
    }

    Chunk Read(std::span<float> samples) override {
        auto* bytes = reinterpret_cast<std::byte*>(pcm_.data());
        const int room = static_cast<int>(samples.size() * sizeof(int16_t)) - held_bytes_;
        const int result = function_(bytes + held_bytes_, room);
        const int written = result & ~kStreamEnd;
        if (written > room) return {0, true};  // Such as -1: the function has failed.

        const int frame_bytes = info_.format.FrameBytes();
        const int frames = (held_bytes_ + written) / frame_bytes;
        std::ranges::transform(std::span(pcm_).first(info_.format.SamplesIn(frames)),
                               samples.begin(), FromPcm);
        held_bytes_ = (held_bytes_ + written) % frame_bytes;
        std::memmove(bytes, bytes + static_cast<std::ptrdiff_t>(frames) * frame_bytes, held_bytes_);
        return {frames, (result & kStreamEnd) != 0};
    }

    /// Only the function knows what to play next; a restart just counts from 0 again.
    Error Seek(int64_t frame) override {
        if (frame != 0) return kErrorPosition;
        held_bytes_ = 0;
        return kOk;
    }

private:
    const StreamFunction function_;
    std::array<int16_t, kChunkSamples> pcm_{};
    int held_bytes_ = 0;  // Of a frame that the function has written only in part.
};

}  // namespace

std::unique_ptr<Decoder> MakeFunctionDecoder(Format format, StreamFunction function) {
    return std::make_unique<FunctionDecoder>(format, std::move(function));
}

}  // namespace lumora::platform::sound
