#include "platform/sound/playback.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "platform/sound/mix/analysis.h"
#include "platform/sound/settings.h"

namespace lumora::platform::sound {
namespace {

constexpr int kStartingMilliseconds = 100;

/// A file of floats may hold anything; the mixer and the meters rely on numbers of a sane size.
void Sanitize(std::span<float> samples) {
    constexpr float kHeadroom = 16;
    for (float& sample : samples) {
        sample = std::isnan(sample) ? 0 : std::clamp(sample, -kHeadroom, kHeadroom);
    }
}

}  // namespace

Playback::Playback(std::shared_ptr<Output> output, Source source, int flags)
    : Channel(source.sample != 0 ? source.sample : output->handle(), output->number(),
              source.decoder->info().format),
      output_(std::move(output)),
      source_info_(source.decoder->info()),
      filename_(std::move(source.filename)),
      sample_(source.sample),
      shared_bytes_(source.bytes),
      flags_(flags),
      voice_(format(), output_rate()),
      bytes_(std::move(source.bytes)),
      decoder_(std::move(source.decoder)) {
    voice_.Reserve(FramesAhead(0));
    output_->mixer().Add(voice_);
}

Playback::~Playback() { output_->mixer().Remove(voice_); }

Error Playback::Play(bool restart) {
    if (const Error error = Prepare(restart)) return error;
    auto linked = Linked();
    std::erase_if(linked, [&](const auto& other) { return other->Prepare(restart) != kOk; });

    const auto between_blocks = output_->mixer().Hold();
    SetState(kPlaying);
    for (const auto& other : linked) other->SetState(kPlaying);
    return kOk;
}

Error Playback::Pause() {
    if (!voice_.IsRunning()) return kErrorNotPlaying;
    SetStateWithLinks(kPaused);
    return kOk;
}

Error Playback::Stop() {
    SetStateWithLinks(kStopped);
    return kOk;
}

Result<int64_t> Playback::Position(int mode) const {
    const Place place = voice_.Heard();
    if (mode == kPositionBytes) {
        const int64_t frame = std::min(place.frame, source_info_.frames.value_or(place.frame));
        return frame * format().FrameBytes();
    }
    if (mode == kPositionOrder && type() == kTypeModule) return place.order_and_row;
    return kErrorNotAvailable;
}

ChannelInfo Playback::Info() const {
    return {format().rate,     format().channels, flags_,   type(),
            source_info_.bits, sample_,           filename_};
}

Result<int> Playback::Data(void* buffer, int request) {
    if (!voice_.IsRunning()) return kErrorNotPlaying;
    if (!IsSpectrumRequest(request)) {
        return voice_.Inspect([&](const FrameBuffer& frames, int64_t heard) {
            return CopySamples(frames.From(heard), format(), request, buffer);
        });
    }
    Spectrum spectrum(request);
    voice_.Inspect([&](const FrameBuffer& frames, int64_t heard) {
        spectrum.Load(frames.From(heard - spectrum.points() / 2), format());
    });
    return spectrum.WriteMagnitudes(buffer);
}

Result<int> Playback::Level() const {
    if (!voice_.IsRunning()) return kErrorNotPlaying;
    return voice_.Inspect([&](const FrameBuffer& frames, int64_t heard) {
        return PackedPeaks(frames.From(heard), format());
    });
}

Result<int64_t> Playback::Length(int mode) const {
    if (mode == kPositionBytes && source_info_.frames) {
        return *source_info_.frames * format().FrameBytes();
    }
    if (mode == kPositionOrder && type() == kTypeModule) return source_info_.orders;
    return kErrorNotAvailable;
}

Error Playback::SetPosition(int64_t position, int mode) {
    if (position < 0) return kErrorPosition;
    if (mode == kPositionOrder) return UseSource([&] { return SeekRow(position); });
    if (mode != kPositionBytes) return kErrorNotAvailable;
    // A source of unknown length can only go back to its start.
    if (position > source_info_.frames.value_or(0) * format().FrameBytes()) return kErrorPosition;
    return UseSource([&] { return SeekFrame(position / format().FrameBytes()); });
}

Error Playback::Rewind() {
    used_ = false;
    return SetPosition(0, kPositionBytes);
}

Error Playback::Update(int milliseconds) {
    if (milliseconds < 0) return kErrorArgument;
    return UseSource([&] {
        DecodeAhead(FramesAhead(std::min(milliseconds, Settings::buffer())));
        return kOk;
    });
}

Result<int> Playback::SetFlags(int flags, int mask) {
    const int changed = (flags_ ^ flags) & mask;
    if (changed == 0) return flags_.load();
    if (changed != kFlagLoop || type() == kTypeFunction) return kErrorNotAvailable;

    // The decoder runs ahead, and may have dealt with the end by the old flag already.
    const Error error = UseSource([&] {
        flags_ = (flags_ & ~kFlagLoop) | (flags & kFlagLoop);
        if (flags & kFlagLoop) {
            voice_.SetComplete(false);
        } else if (voice_.DropRepeats() || repeating_) {
            at_end_ = true;
            repeating_ = false;
        }
        return kOk;
    });
    if (error) return error;
    return flags_.load();
}

Error Playback::Link(int other_handle) {
    auto other = Resources::Instance().Find<Playback>(other_handle);
    if (!other) return other.error();
    if (other_handle == handle()) return kErrorArgument;
    const std::lock_guard lock(links_mutex_);
    if (std::find(links_.begin(), links_.end(), other_handle) != links_.end()) return kErrorAlready;
    links_.push_back(other_handle);
    return kOk;
}

Result<int> Playback::AddSync(int type, int64_t parameter, SyncFunction function) {
    static std::atomic<int> last_number = 0;
    if (type != kSyncEnd && type != kSyncPosition) return kErrorArgument;
    Sync sync{std::nullopt, std::move(function)};
    if (type == kSyncPosition) {
        const int64_t frame = parameter / format().FrameBytes();
        if (parameter < 0 || frame > source_info_.frames.value_or(frame)) return kErrorPosition;
        // No frame lies at the very end, so that position counts as the end itself.
        if (frame != source_info_.frames) sync.frame = frame;
    }
    voice_.AddSync(std::move(sync));
    return ++last_number;
}

Result<std::string> Playback::Tag(int type) const {
    const auto tag = source_info_.tags.find(type);
    if (tag == source_info_.tags.end()) return kErrorNotAvailable;
    return tag->second;
}

Result<int64_t> Playback::FilePosition(int mode) {
    const auto bytes = shared_bytes_.lock();
    if (!bytes) return kErrorNotAvailable;
    if (mode == kFileCurrent) return bytes->Tell();
    if (mode == kFileAvailable) return bytes->Available();
    if (const auto size = bytes->Size(); size && mode == kFileSize) return *size;
    return kErrorNotAvailable;
}

void Playback::ServiceSource() {
    if (bytes_) bytes_->Service();
    if (voice_.IsRunning()) DecodeAhead(FramesAhead(0));
}

void Playback::Disconnect() {
    output_->mixer().Remove(voice_);
    voice_.RemoveSyncs();
    if (const auto bytes = shared_bytes_.lock()) bytes->Cancel();
}

void Playback::ReleaseSource() {
    decoder_.reset();
    bytes_.reset();
}

Error Playback::Prepare(bool restart) {
    return UseSource([&] {
        const Error error = restart || voice_.HasEnded() ? SeekFrame(0) : kOk;
        if (!error) DecodeAhead(StartingFrames());
        return error;
    });
}

std::vector<std::shared_ptr<Playback>> Playback::Linked() const {
    const std::lock_guard lock(links_mutex_);
    std::vector<std::shared_ptr<Playback>> linked;
    for (const int link : links_) {
        if (auto other = Resources::Instance().Find<Playback>(link)) linked.push_back(*other);
    }
    return linked;
}

void Playback::SetState(ChannelState state) {
    voice_.SetState(state);
    used_ = true;
}

void Playback::SetStateWithLinks(ChannelState state) {
    const auto linked = Linked();
    const auto between_blocks = output_->mixer().Hold();
    SetState(state);
    for (const auto& other : linked) other->SetState(state);
}

Error Playback::SeekFrame(int64_t frame) {
    const bool to_end = frame == source_info_.frames;
    const Error error = to_end ? kOk : decoder_->Seek(frame);
    if (bytes_) bytes_->RethrowFailure();
    if (error) return error;
    at_end_ = to_end;
    ContinueAt(frame);
    return kOk;
}

Error Playback::SeekRow(int64_t order_and_row) {
    auto frame = decoder_->SeekRow(order_and_row);
    if (!frame) return frame.error();
    at_end_ = false;
    ContinueAt(*frame);
    return kOk;
}

void Playback::ContinueAt(int64_t frame) {
    next_frame_ = frame;
    repeating_ = false;
    voice_.Restart({frame, decoder_->OrderAndRow()});
    if (voice_.IsRunning()) DecodeAhead(StartingFrames());
}

void Playback::DecodeAhead(int64_t frames) {
    while (!closed() && voice_.FramesAhead() < frames) {
        if (at_end_ && !Repeat()) return voice_.SetComplete(true);
        if (!DecodeChunk()) return;
    }
}

/// False when the source has nothing to give for now.
bool Playback::DecodeChunk() {
    if (bytes_ && bytes_->WouldWait()) return false;
    std::array<float, kChunkSamples> storage;
    const auto room = std::span(storage).first(format().SamplesIn(kChunkFrames));
    const Decoder::Chunk chunk = decoder_->Read(room);
    if (bytes_) bytes_->RethrowFailure();
    at_end_ = chunk.last;
    if (chunk.frames == 0) return at_end_;

    const auto samples = room.first(format().SamplesIn(chunk.frames));
    Sanitize(samples);
    voice_.Append(samples, {next_frame_, decoder_->OrderAndRow()}, repeating_);
    next_frame_ += chunk.frames;
    repeating_ = false;
    return true;
}

bool Playback::Repeat() {
    const bool last_round_was_empty = repeating_;
    if (!(flags_ & kFlagLoop) || last_round_was_empty) return false;
    auto frame = decoder_->Repeat();
    if (!frame) return false;
    next_frame_ = *frame;
    at_end_ = false;
    repeating_ = true;
    return true;
}

/// Enough for the largest spectrum, and to last until the service thread takes over.
int64_t Playback::StartingFrames() const {
    return Spectrum::kMaxPoints + format().FramesIn(kStartingMilliseconds);
}

int64_t Playback::FramesAhead(int milliseconds) {
    const Format played{static_cast<int>(*controls().Get(kAttributeFrequency)), format().channels};
    return Spectrum::kMaxPoints + played.FramesIn(milliseconds ? milliseconds : Settings::buffer());
}

}  // namespace lumora::platform::sound
