#pragma once

#include "platform/sound/decode/byte_source.h"
#include "platform/sound/decode/decoder.h"

namespace lumora::platform::sound {

/// Tells MP3, WAV, FLAC and Ogg apart by their content and refuses all else, tracker music too.
/// The bytes must outlive the decoder.
OpenedDecoder OpenFileDecoder(ByteSource& bytes);

}  // namespace lumora::platform::sound
