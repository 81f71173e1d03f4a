#include "platform/sound/sample.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/sound/decode/file_decoder.h"
#include "platform/sound/playback.h"

namespace lumora::platform::sound {
namespace {

constexpr size_t kMaxSamples = INT_MAX / sizeof(int16_t);

class SampleDecoder final : public Decoder {
public:
    SampleDecoder(std::shared_ptr<const Sample> sample, const SampleInfo& info)
        : sample_(std::move(sample)) {
        info_.format = {info.freq, info.chans};
        info_.type = kTypeSample;
        info_.bits = info.origres;
        info_.frames = info.length / info_.format.FrameBytes();
    }

    Chunk Read(std::span<float> samples) override {
        const size_t count = sample_->Read(next_sample_, samples);
        next_sample_ += count;
        return {static_cast<int>(count) / info_.format.channels, count < samples.size()};
    }

    Error Seek(int64_t frame) override {
        next_sample_ = frame * info_.format.channels;
        return kOk;
    }

private:
    const std::shared_ptr<const Sample> sample_;
    size_t next_sample_ = 0;
};

Result<std::vector<int16_t>> DecodeWhole(Decoder& decoder) {
    const Format format = decoder.info().format;
    std::vector<int16_t> data;
    std::array<float, kChunkSamples> samples;
    for (Decoder::Chunk chunk; !chunk.last;) {
        chunk = decoder.Read(std::span(samples).first(format.SamplesIn(kChunkFrames)));
        std::ranges::transform(std::span(samples).first(format.SamplesIn(chunk.frames)),
                               std::back_inserter(data), ToPcm);
        if (data.size() > kMaxSamples) return kErrorMemory;
    }
    if (data.empty()) return kErrorFileFormat;
    return data;
}

Result<int> AddSample(std::vector<int16_t> data, Format format, int bits, int max_channels,
                      int flags) {
    auto output = Output::Devices().Current();
    if (!output) return output.error();
    if (max_channels < 1 || (flags & ~kFlagLoop)) return kErrorArgument;
    SampleInfo info;
    info.freq = format.rate;
    info.chans = format.channels;
    info.origres = bits;
    info.length = static_cast<int>(data.size() * sizeof(int16_t));
    info.max = max_channels;
    info.flags = flags;

    int handle = 0;
    const auto sample = std::make_shared<Sample>(*output, info, std::move(data));
    if (const Error error = Resources::Instance().Add(sample, handle)) return error;
    return handle;
}

}  // namespace

Result<int> Sample::Create(int length, Format format, int max_channels, int flags) {
    if (!format.IsPlayable()) return kErrorSampleFormat;
    if (length <= 0 || length % format.FrameBytes() != 0) return kErrorArgument;
    return AddSample(std::vector<int16_t>(length / sizeof(int16_t)), format, kPcmBits, max_channels,
                     flags);
}

Result<int> Sample::Load(OpenedBytes bytes, int max_channels, int flags) {
    if (!bytes) return bytes.error();
    auto decoder = OpenFileDecoder(**bytes);
    if (!decoder) return decoder.error();
    const SourceInfo& info = (*decoder)->info();
    if (!info.format.IsPlayable()) return kErrorSampleFormat;
    auto data = DecodeWhole(**decoder);
    if (!data) return data.error();
    return AddSample(std::move(*data), info.format, info.bits, max_channels, flags);
}

Sample::Sample(std::shared_ptr<Output> output, const SampleInfo& info, std::vector<int16_t> data)
    : Resource(output->handle()), output_(std::move(output)), info_(info), data_(std::move(data)) {}

Result<int> Sample::GetChannel(bool only_new) {
    const std::lock_guard lock(channels_mutex_);
    const SampleInfo info = Info();
    const auto now = Clock::now();
    if (last_channel_time_ && now - *last_channel_time_ < std::chrono::milliseconds(info.mingap)) {
        return kErrorNoFreeChannel;
    }
    auto found = IdleOrNewChannel(info, only_new);
    if (!found) return found.error();
    last_channel_time_ = now;

    Playback& channel = **found;
    channel.controls().Set(kAttributeFrequency, static_cast<float>(info.freq));
    channel.controls().Set(kAttributeVolume, info.volume);
    channel.controls().Set(kAttributePan, info.pan);
    channel.controls().SetAttributes3D(info);
    if (const Error error = channel.SetFlags(info.flags, kFlagLoop).error()) return error;
    if (const Error error = channel.Rewind()) return error;
    return channel.handle();
}

void Sample::Stop() {
    const std::lock_guard lock(channels_mutex_);
    for (const auto& channel : Channels()) channel->Stop();
}

SampleInfo Sample::Info() const {
    const std::lock_guard lock(data_mutex_);
    return info_;
}

Error Sample::SetInfo(const SampleInfo& info) {
    const bool valid = info.freq >= kMinRate && info.freq <= kMaxRate &&
                       InRange(info.volume, 0, 1) && InRange(info.pan, -1, 1) &&
                       !(info.flags & ~kFlagLoop) && info.mingap >= 0 && IsValid(info);
    if (!valid) return kErrorArgument;
    const std::lock_guard lock(data_mutex_);
    const SampleInfo fixed = std::exchange(info_, info);
    info_.length = fixed.length;
    info_.max = fixed.max;
    info_.origres = fixed.origres;
    info_.chans = fixed.chans;
    return kOk;
}

Error Sample::GetData(void* buffer) const {
    if (!buffer) return kErrorArgument;
    const std::lock_guard lock(data_mutex_);
    std::memcpy(buffer, data_.data(), info_.length);
    return kOk;
}

Error Sample::SetData(const void* buffer) {
    if (!buffer) return kErrorArgument;
    const std::lock_guard lock(data_mutex_);
    std::memcpy(data_.data(), buffer, info_.length);
    return kOk;
}

size_t Sample::Read(size_t first, std::span<float> samples) const {
    const std::lock_guard lock(data_mutex_);
    const auto rest = std::span(data_).subspan(first);
    const size_t count = std::min(rest.size(), samples.size());
    std::ranges::transform(rest.first(count), samples.begin(), FromPcm);
    return count;
}

/// Also forgets the channels that have been freed.
std::vector<std::shared_ptr<Playback>> Sample::Channels() {
    std::vector<std::shared_ptr<Playback>> channels;
    std::erase_if(channels_, [&](int channel_handle) {
        auto channel = Resources::Instance().Find<Playback>(channel_handle);
        if (channel) channels.push_back(*channel);
        return !channel;
    });
    return channels;
}

Result<std::shared_ptr<Playback>> Sample::IdleOrNewChannel(const SampleInfo& info, bool only_new) {
    const auto channels = Channels();
    const auto idle = std::find_if(channels.begin(), channels.end(),
                                   [](const auto& channel) { return channel->IsSpent(); });
    if (idle != channels.end() && !only_new) return *idle;
    if (std::ssize(channels) >= info.max) {
        if (idle == channels.end()) return kErrorNoFreeChannel;
        Resources::Instance().Free((*idle)->handle());
    }
    Source source{.decoder = std::make_unique<SampleDecoder>(shared_from_this(), info),
                  .sample = handle()};
    const auto channel = std::make_shared<Playback>(output_, std::move(source), info.flags);
    if (const Error error = Resources::Instance().Add(channel, channels_.emplace_back())) {
        return error;
    }
    return channel;
}

}  // namespace lumora::platform::sound
