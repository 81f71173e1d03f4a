#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sound/channel.h"
#include "platform/sound/decode/byte_source.h"
#include "platform/sound/decode/decoder.h"
#include "platform/sound/device/output.h"
#include "platform/sound/mix/voice.h"

namespace lumora::platform::sound {

/// Everything that a playing channel is made from.
struct Source {
    std::unique_ptr<Decoder> decoder;
    std::shared_ptr<ByteSource> bytes = nullptr;  ///< What the decoder reads, if it reads a file.
    std::string filename = {};
    int sample = 0;  ///< The handle of the sample that owns the channel, if one does.
};

/// A channel that is heard. It keeps its voice in the mixer supplied from a decoder.
class Playback final : public Channel {
public:
    Playback(std::shared_ptr<Output> output, Source source, int flags);
    ~Playback() override;

    /// Goes on from the position; from the start if `restart` is set or the end has been reached.
    Error Play(bool restart) override;
    Error Pause() override;
    Error Stop() override;
    ChannelState State() const override { return voice_.State(); }
    Result<int64_t> Position(int mode) const override;
    ChannelInfo Info() const override;
    Result<int> Data(void* buffer, int request) override;
    Result<int> Level() const override;

    Result<int64_t> Length(int mode) const;

    /// Neither starts nor stops the channel.
    Error SetPosition(int64_t position, int mode);

    /// Whether the channel has been started or stopped, and is silent now.
    bool IsSpent() const { return used_ && State() == kStopped; }

    /// Goes back to the start, as if the channel had never been used.
    Error Rewind();

    /// Decodes this far ahead now; 0 stands for the configured distance.
    Error Update(int milliseconds);

    /// Changes the flags in `mask` and returns them all.
    Result<int> SetFlags(int flags, int mask);

    /// Makes the other channel start, pause and stop with this one, in the same frame.
    Error Link(int other_handle);

    /// Returns the sync's number.
    Result<int> AddSync(int type, int64_t parameter, SyncFunction function);

    /// The raw tag: a block, a text, or texts that each end with a zero byte.
    Result<std::string> Tag(int type) const;

    Result<int64_t> FilePosition(int mode);

    Controls& controls() { return voice_.controls(); }
    ChannelType type() const { return source_info_.type; }
    int output_rate() const { return output_->mixer().rate(); }

private:
    void ServiceSource() override;
    void Abort() override { voice_.SetState(kStopped); }
    void Disconnect() override;
    void ReleaseSource() override;

    Error Prepare(bool restart);
    std::vector<std::shared_ptr<Playback>> Linked() const;
    void SetState(ChannelState state);
    void SetStateWithLinks(ChannelState state);

    // These need the source.
    Error SeekFrame(int64_t frame);
    Error SeekRow(int64_t order_and_row);
    void ContinueAt(int64_t frame);
    void DecodeAhead(int64_t frames);
    bool DecodeChunk();
    bool Repeat();

    int64_t StartingFrames() const;
    int64_t FramesAhead(int milliseconds);

    const std::shared_ptr<Output> output_;
    const SourceInfo source_info_;
    const std::string filename_;
    const int sample_;
    const std::weak_ptr<ByteSource> shared_bytes_;  // For calls that must not wait for the source.
    std::atomic<int> flags_;
    std::atomic<bool> used_ = false;
    Voice voice_;

    mutable std::mutex links_mutex_;
    std::vector<int> links_;

    // The source.
    std::shared_ptr<ByteSource> bytes_;
    std::unique_ptr<Decoder> decoder_;
    int64_t next_frame_ = 0;
    bool at_end_ = false;
    bool repeating_ = false;  // The next chunk is the first of another round.
};

}  // namespace lumora::platform::sound
