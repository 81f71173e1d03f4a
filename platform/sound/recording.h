#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

#include "platform/sound/channel.h"
#include "platform/sound/device/connection.h"
#include "platform/sound/device/input.h"
#include "platform/sound/mix/frame_buffer.h"

namespace lumora::platform::sound {

/// Receives recorded 16-bit frames on the service thread, and returns whether to go on.
using RecordFunction = std::function<bool(void* buffer, int bytes)>;

/// A channel that captures. What is not collected within five seconds is lost, oldest first.
class Recording final : public Channel {
public:
    /// Starts to record from the current input. Without a function, `Data` collects the sound.
    /// Stores the handle in `handle`, or 0 on failure.
    static Error Start(Format format, int flags, RecordFunction function, int& handle);

    Recording(std::shared_ptr<Input> input, Format format, RecordFunction function);

    /// Resumes; a restart also drops what has not been collected.
    Error Play(bool restart) override;
    Error Pause() override;

    /// Ends the recording for good and frees its handle.
    Error Stop() override;

    ChannelState State() const override;
    Result<int64_t> Position(int mode) const override;
    ChannelInfo Info() const override;

    /// Looks at the newest sound, except that sample data without a function is the oldest, and
    /// is taken away.
    Result<int> Data(void* buffer, int request) override;
    Result<int> Level() const override;

private:
    void ServiceSource() override;
    void Abort() override { Stop(); }
    void Disconnect() override;
    void ReleaseSource() override { function_ = nullptr; }

    void Capture(std::span<const int16_t> block);
    Result<int> Collect(void* buffer, int request);

    const std::shared_ptr<Input> input_;
    const bool has_function_;
    RecordFunction function_;

    mutable std::mutex mutex_;
    ChannelState state_ = kPlaying;
    FrameBuffer frames_;
    int64_t collected_ = 0;

    std::unique_ptr<Connection> connection_;  // Last, so that its thread ends first.
};

}  // namespace lumora::platform::sound
