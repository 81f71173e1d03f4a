#pragma once

#include "platform/sound/decode/byte_source.h"
#include "platform/sound/decode/decoder.h"

namespace lumora::platform::sound {

/// Whether the file begins like tracker music of any known kind.
bool LooksLikeModule(ByteSource& bytes);

/// Loads tracker music whole, to be rendered in stereo at `rate` (8,000 to 192,000). A loop goes on
/// where the music itself says.
OpenedDecoder OpenModuleDecoder(ByteSource& bytes, int rate, bool smooth_volume_steps);

}  // namespace lumora::platform::sound
