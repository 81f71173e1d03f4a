#include "platform/sound/decode/mp3_decoder.h"

#include <mpg123.h>

#include <cstdio>
#include <memory>

#include "platform/sound/library_handle.h"

namespace lumora::platform::sound {
namespace {

/// A frame may borrow bits from those before it, so a seek decodes this many of them first.
constexpr long kFramesBeforeSeek = 16;

mpg123_ssize_t ReadBytes(void* bytes, void* buffer, size_t count) {
    return static_cast<mpg123_ssize_t>(static_cast<ByteSource*>(bytes)->Read(buffer, count));
}

off_t SeekBytes(void* bytes, off_t offset, int whence) {
    return static_cast<ByteSource*>(bytes)->Seek(offset, whence);
}

class Mp3Decoder final : public Decoder {
public:
    explicit Mp3Decoder(ByteSource& bytes) : bytes_(bytes) {}

    bool Open() {
        const bool whole = !bytes_.IsArriving() && bytes_.Size();
        if (!mp3_ || !Connect(whole) || !FixFormat()) return false;
        if (whole) {
            mpg123_scan(mp3_.get());
        } else if (const auto size = bytes_.Size()) {
            mpg123_set_filesize(mp3_.get(), *size);
        }
        if (const off_t frames = mpg123_length(mp3_.get()); frames > 0) info_.frames = frames;
        info_.type = kTypeMp3;
        return info_.frames || !whole;
    }

    Chunk Read(std::span<float> samples) override {
        size_t bytes = 0;
        const int status = mpg123_read(mp3_.get(), samples.data(), samples.size_bytes(), &bytes);
        return {static_cast<int>(bytes / sizeof(float)) / info_.format.channels,
                status != MPG123_OK && status != MPG123_NEW_FORMAT};
    }

    Error Seek(int64_t frame) override {
        if (bytes_.IsStillToArrive(ShareOfLength(frame))) return kErrorPosition;
        const off_t before = mpg123_tell(mp3_.get());
        if (mpg123_seek(mp3_.get(), frame, SEEK_SET) == frame) return kOk;
        mpg123_seek(mp3_.get(), before, SEEK_SET);
        return kErrorPosition;
    }

private:
    bool Connect(bool whole) {
        long flags = MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2;
        if (!whole) flags |= MPG123_NO_PEEK_END | MPG123_FORCE_SEEKABLE;
        mpg123_param(mp3_.get(), MPG123_ADD_FLAGS, flags, 0);
        mpg123_param(mp3_.get(), MPG123_PREFRAMES, kFramesBeforeSeek, 0);
        mpg123_replace_reader_handle(mp3_.get(), ReadBytes, SeekBytes, nullptr);
        return mpg123_open_handle(mp3_.get(), &bytes_) == MPG123_OK;
    }

    /// Later frames of another format are converted to that of the first.
    bool FixFormat() {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (mpg123_getformat(mp3_.get(), &rate, &channels, &encoding) != MPG123_OK) return false;
        info_.format = {static_cast<int>(rate), channels};
        mpg123_format_none(mp3_.get());
        return encoding == MPG123_ENC_FLOAT_32 &&
               mpg123_format(mp3_.get(), rate, channels, encoding) == MPG123_OK;
    }

    ByteSource& bytes_;
    const LibraryHandle<mpg123_handle, mpg123_delete> mp3_{mpg123_new(nullptr, nullptr)};
};

}  // namespace

OpenedDecoder OpenMp3Decoder(ByteSource& bytes) {
    auto decoder = std::make_unique<Mp3Decoder>(bytes);
    if (!decoder->Open()) return kErrorFileFormat;
    return decoder;
}

}  // namespace lumora::platform::sound
