#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/sound/decode/byte_source.h"
#include "platform/sound/device/output.h"
#include "platform/sound/pcm.h"
#include "platform/sound/records.h"
#include "platform/sound/resources.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

class Playback;

/// A sound that is held whole in memory and can play on several channels at once.
class Sample final : public Resource, public std::enable_shared_from_this<Sample> {
public:
    /// Makes `length` bytes of silence on the current output and returns the handle.
    static Result<int> Create(int length, Format format, int max_channels, int flags);

    /// Decodes a whole file of any kind that can be streamed and returns the handle.
    static Result<int> Load(OpenedBytes bytes, int max_channels, int flags);

    Sample(std::shared_ptr<Output> output, const SampleInfo& info, std::vector<int16_t> data);

    /// Returns the handle of a channel that is ready to play from the start. One that has played
    /// and stopped is used again, or with `only_new` is freed to make room.
    Result<int> GetChannel(bool only_new);

    /// Stops all its channels.
    void Stop();

    SampleInfo Info() const;

    /// Takes over the settings for channels to come; the length, format and limit stay.
    Error SetInfo(const SampleInfo& info);

    /// The buffer holds `Info().length` bytes.
    Error GetData(void* buffer) const;
    Error SetData(const void* buffer);

    /// Converts the samples from index `first` on, and returns how many there were.
    size_t Read(size_t first, std::span<float> samples) const;

private:
    std::vector<std::shared_ptr<Playback>> Channels();
    Result<std::shared_ptr<Playback>> IdleOrNewChannel(const SampleInfo& info, bool only_new);

    const std::shared_ptr<Output> output_;

    std::mutex channels_mutex_;
    std::vector<int> channels_;
    std::optional<Clock::time_point> last_channel_time_;

    mutable std::mutex data_mutex_;
    SampleInfo info_;
    std::vector<int16_t> data_;
};

}  // namespace lumora::platform::sound
