#include "platform/sound/recording.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/sound/mix/analysis.h"

namespace lumora::platform::sound {
namespace {

constexpr int kKeptMilliseconds = 5000;

}  // namespace

Error Recording::Start(Format format, int flags, RecordFunction function, int& handle) {
    handle = 0;
    auto input = Input::Devices().Current();
    if (!input) return input.error();
    if (!format.IsPlayable() || format.rate > kMaxDeviceRate) return kErrorSampleFormat;
    if (flags != 0) return kErrorArgument;

    const auto recording = std::make_shared<Recording>(*input, format, std::move(function));
    recording->connection_ =
        Connection::Open(Direction::kCapture, (*input)->number(), format,
                         [self = recording.get()](auto block) { self->Capture(block); });
    if (!recording->connection_) return kErrorNoDevice;
    recording->connection_->Start();
    return Resources::Instance().Add(recording, handle);
}

Recording::Recording(std::shared_ptr<Input> input, Format format, RecordFunction function)
    : Channel(input->handle(), input->number(), format),
      input_(std::move(input)),
      has_function_(function != nullptr),
      function_(std::move(function)),
      frames_(format.channels) {
    frames_.Reserve(format.FramesIn(kKeptMilliseconds) + Spectrum::kMaxPoints + kBlockFrames);
}

Error Recording::Play(bool restart) {
    const std::lock_guard lock(mutex_);
    if (restart) collected_ = frames_.end();
    state_ = kPlaying;
    return kOk;
}

Error Recording::Pause() {
    const std::lock_guard lock(mutex_);
    if (state_ != kPlaying) return kErrorNotPlaying;
    state_ = kPaused;
    return kOk;
}

Error Recording::Stop() { return Resources::Instance().Free(handle()); }

ChannelState Recording::State() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

Result<int64_t> Recording::Position(int mode) const {
    if (mode != kPositionBytes) return kErrorNotAvailable;
    const std::lock_guard lock(mutex_);
    return frames_.end() * format().FrameBytes();
}

ChannelInfo Recording::Info() const {
    return {format().rate, format().channels, 0, kTypeRecording, kPcmBits, 0, {}};
}

Result<int> Recording::Data(void* buffer, int request) {
    std::unique_lock lock(mutex_);
    if (state_ != kPlaying) return kErrorNotPlaying;
    if (IsSpectrumRequest(request)) {
        Spectrum spectrum(request);
        spectrum.Load(frames_.Newest(spectrum.points()), format());
        lock.unlock();
        return spectrum.WriteMagnitudes(buffer);
    }
    if (!has_function_) return Collect(buffer, request);
    const int64_t wanted =
        request == kDataAvailable ? frames_.end() : RequestedFrames(request, format());
    return CopySamples(frames_.Newest(wanted), format(), request, buffer);
}

Result<int> Recording::Level() const {
    const std::lock_guard lock(mutex_);
    if (state_ != kPlaying) return kErrorNotPlaying;
    return PackedPeaks(frames_.Newest(format().FramesIn(kLevelMilliseconds)), format());
}

void Recording::ServiceSource() {
    std::array<int16_t, kBlockSamples> block;
    // Only what is there now: a slow function must not keep the service thread for ever.
    int64_t blocks =
        has_function_ ? *Data(nullptr, kDataAvailable) / static_cast<int>(sizeof block) + 1 : 0;
    for (; blocks > 0 && !closed(); --blocks) {
        std::unique_lock lock(mutex_);
        const int bytes = *Collect(block.data(), sizeof block);
        lock.unlock();
        if (bytes == 0) return;
        if (!function_(block.data(), bytes)) Stop();
    }
}

void Recording::Disconnect() { connection_.reset(); }

void Recording::Capture(std::span<const int16_t> block) {
    std::array<float, kBlockSamples> samples;
    const float gain = input_->Gain();
    std::transform(block.begin(), block.end(), samples.begin(),
                   [gain](int16_t sample) { return FromPcm(sample) * gain; });

    const std::lock_guard lock(mutex_);
    if (state_ != kPlaying) return;
    collected_ = std::max(collected_, frames_.end() - format().FramesIn(kKeptMilliseconds));
    frames_.DropBefore(std::min(collected_, frames_.end() - Spectrum::kMaxPoints));
    frames_.Append(std::span(samples).first(block.size()));
}

Result<int> Recording::Collect(void* buffer, int request) {
    auto bytes = CopySamples(frames_.From(collected_), format(), request, buffer);
    if (bytes)
        collected_ += std::min(RequestedFrames(request, format()), frames_.end() - collected_);
    return bytes;
}

}  // namespace lumora::platform::sound
