#pragma once

#include "platform/sound/decode/byte_source.h"
#include "platform/sound/decode/decoder.h"

namespace lumora::platform::sound {

/// Length and seeks are exact to the frame, also at a variable bit rate. Only for a file that is
/// still arriving is the length what its header says, or an estimate.
OpenedDecoder OpenMp3Decoder(ByteSource& bytes);

}  // namespace lumora::platform::sound
