#include "platform/sound/decode/sndfile_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>

#include "platform/sound/library_handle.h"
#include "platform/sound/settings.h"

namespace lumora::platform::sound {
namespace {

/// A longer length is the library's way to say that it does not know, or a lie of the header.
constexpr sf_count_t kMaxFrames = sf_count_t{1} << 48;

/// What lies further than this beyond the downloaded bytes is no part of a WAV file's header.
constexpr int64_t kHeaderReach = int64_t{64} * 1024;

using File = LibraryHandle<SNDFILE, sf_close>;

int BitsOf(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8: return 8;
        case SF_FORMAT_PCM_16: return 16;
        case SF_FORMAT_PCM_24: return 24;
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT: return 32;
        case SF_FORMAT_DOUBLE: return 64;
        default: return 0;
    }
}

/// A server that announces no size tells it by finishing; a broadcast never does.
bool WaitForSize(const ByteSource& bytes) {
    constexpr std::chrono::milliseconds kPollPeriod{5};
    const auto deadline = Clock::now() + std::chrono::milliseconds(Settings::net_timeout());
    while (!bytes.Size() && bytes.IsArriving() && Clock::now() < deadline) {
        std::this_thread::sleep_for(kPollPeriod);
    }
    return bytes.Size().has_value();
}

class SndfileDecoder final : public Decoder {
public:
    SndfileDecoder(ByteSource& bytes, ChannelType type) : bytes_(bytes) { info_.type = type; }

    bool Open() {
        SF_INFO header{};
        file_ = OpenFile(header);
        if (!file_ || header.frames <= 0) return false;
        info_.format = {header.samplerate, header.channels};
        info_.bits = BitsOf(header.format);
        if (header.frames < kMaxFrames) info_.frames = header.frames;
        return true;
    }

    Chunk Read(std::span<float> samples) override {
        const sf_count_t wanted = std::ssize(samples) / info_.format.channels;
        const sf_count_t frames =
            std::max<sf_count_t>(0, sf_readf_float(file_.get(), samples.data(), wanted));
        next_frame_ += frames;
        return {static_cast<int>(frames), frames < wanted};
    }

    Error Seek(int64_t frame) override {
        if (bytes_.IsStillToArrive(ShareOfLength(frame))) return kErrorPosition;
        const int64_t offset_before = bytes_.Tell();
        if (sf_seek(file_.get(), frame, SEEK_SET) == frame || Reopen(frame)) {
            next_frame_ = frame;
            return kOk;
        }
        if (!Reopen(next_frame_)) bytes_.Seek(offset_before, SEEK_SET);
        return kErrorPosition;
    }

private:
    static SndfileDecoder& Self(void* self) { return *static_cast<SndfileDecoder*>(self); }

    File OpenFile(SF_INFO& header) {
        SF_VIRTUAL_IO io{};
        io.get_filelen = [](void* self) -> sf_count_t { return *Self(self).bytes_.Size(); };
        io.tell = [](void* self) -> sf_count_t { return Self(self).bytes_.Tell(); };
        io.seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t {
            return Self(self).bytes_.Seek(offset, whence);
        };
        io.read = [](void* buffer, sf_count_t count, void* self) -> sf_count_t {
            return Self(self).ReadBytes(buffer, count);
        };
        if (bytes_.Seek(0, SEEK_SET) != 0) return nullptr;
        return File(sf_open_virtual(&io, SFM_READ, &header, this));
    }

    /// A decoder that has run into damage, or into a missing end, does not recover by itself.
    bool Reopen(int64_t frame) {
        SF_INFO header{};
        File file = OpenFile(header);
        if (!file || header.channels != info_.format.channels) return false;
        if (frame != 0 && sf_seek(file.get(), frame, SEEK_SET) != frame) return false;
        file_ = std::move(file);
        return true;
    }

    sf_count_t ReadBytes(void* buffer, sf_count_t count) {
        // Opening a WAV file looks for more chunks after the sound; they are not worth the wait.
        const bool skip = info_.type == kTypeWav && bytes_.IsArriving() &&
                          bytes_.Tell() > bytes_.Available() + kHeaderReach;
        return skip || count <= 0 ? 0 : static_cast<sf_count_t>(bytes_.Read(buffer, count));
    }

    ByteSource& bytes_;
    File file_;
    int64_t next_frame_ = 0;
};

}  // namespace

OpenedDecoder OpenSndfileDecoder(ByteSource& bytes, ChannelType type) {
    if (!WaitForSize(bytes)) return bytes.IsArriving() ? kErrorTimeout : kErrorFileFormat;
    auto decoder = std::make_unique<SndfileDecoder>(bytes, type);
    if (!decoder->Open()) return kErrorFileFormat;
    return decoder;
}

}  // namespace lumora::platform::sound
