#include "platform/sound/decode/file_decoder.h"

#include <string>

#include "platform/sound/decode/module_decoder.h"
#include "platform/sound/decode/mp3_decoder.h"
#include "platform/sound/decode/mp3_frames.h"
#include "platform/sound/decode/sndfile_decoder.h"
#include "platform/sound/decode/tags.h"

namespace lumora::platform::sound {
namespace {

constexpr size_t kSignatureBytes = 4;

OpenedDecoder OpenByContent(ByteSource& bytes, int64_t start) {
    const std::string signature = bytes.Peek(start, kSignatureBytes);
    if (signature == "RIFF" || signature == "RF64") return OpenSndfileDecoder(bytes, kTypeWav);
    if (signature == "fLaC") return OpenSndfileDecoder(bytes, kTypeFlac);
    if (signature == "OggS") return OpenSndfileDecoder(bytes, kTypeOgg);

    // MP3 has no signature, and the samples inside a module can look like its frames.
    const auto first_frame = FindMp3Frames(bytes.Peek(start, kMp3SearchBytes));
    if (!first_frame || (*first_frame > 0 && LooksLikeModule(bytes))) return kErrorFileFormat;
    return OpenMp3Decoder(bytes);
}

}  // namespace

OpenedDecoder OpenFileDecoder(ByteSource& bytes) {
    const int64_t start = SkipId3v2(bytes);
    OpenedDecoder decoder = OpenByContent(bytes, start);
    if (decoder) (*decoder)->AddTags(ReadTags(bytes, start, (*decoder)->info().type));
    try {
        bytes.RethrowFailure();
    } catch (...) {
        return kErrorCallback;
    }
    return decoder;
}

}  // namespace lumora::platform::sound
