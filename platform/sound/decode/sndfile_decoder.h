#pragma once

#include "platform/sound/decode/byte_source.h"
#include "platform/sound/decode/decoder.h"

namespace lumora::platform::sound {

/// Reads WAV, FLAC and Ogg. These need the size of the file, and Ogg keeps its length at the very
/// end, so that opening may have to wait for a download.
OpenedDecoder OpenSndfileDecoder(ByteSource& bytes, ChannelType type);

}  // namespace lumora::platform::sound
