#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/sound/pcm.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// The most frames that are decoded at a time.
inline constexpr int kChunkFrames = 1024;
/// The samples of a chunk in stereo.
inline constexpr int kChunkSamples = kChunkFrames * kStereo;

/// Raw tags by their `kTag` type.
using Tags = std::map<int, std::string>;

struct SourceInfo {
    Format format;
    ChannelType type = kTypeFunction;
    int bits = 0;
    std::optional<int64_t> frames;  ///< None if the length is not known.
    int orders = 0;                 ///< Of tracker music only.
    Tags tags;
};

/// Turns one kind of source into interleaved float frames. One thread uses it at a time.
class Decoder {
public:
    struct Chunk {
        int frames = 0;  ///< May be 0 before the end, when the source has nothing yet.
        bool last = false;
    };

    Decoder() = default;
    virtual ~Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    const SourceInfo& info() const { return info_; }
    void AddTags(Tags tags) { info_.tags.merge(tags); }

    /// `samples` has room for at most `kChunkFrames` frames. Damage counts as the end.
    virtual Chunk Read(std::span<float> samples) = 0;

    /// After a failure, reading goes on where it was.
    virtual Error Seek(int64_t frame) = 0;

    /// Moves to where a loop goes on after the end, and returns that frame.
    virtual Result<int64_t> Repeat() {
        if (const Error error = Seek(0)) return error;
        return 0;
    }

    /// Tracker music: moves to a `kPositionOrder` position and returns its frame.
    virtual Result<int64_t> SeekRow(int64_t /*order_and_row*/) { return kErrorNotAvailable; }

    /// Tracker music: the `kPositionOrder` position of the frames read last.
    virtual int OrderAndRow() const { return 0; }

protected:
    /// How far into the sound the frame lies, from 0 to 1; 0 if the length is not known.
    double ShareOfLength(int64_t frame) const {
        return info_.frames ? static_cast<double>(frame) / static_cast<double>(*info_.frames) : 0;
    }

    SourceInfo info_;
};

using OpenedDecoder = Result<std::unique_ptr<Decoder>>;

}  // namespace lumora::platform::sound
