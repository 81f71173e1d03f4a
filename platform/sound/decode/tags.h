#pragma once

#include <cstdint>

#include "platform/sound/decode/byte_source.h"
#include "platform/sound/decode/decoder.h"

namespace lumora::platform::sound {

/// The offset after the ID3v2 blocks that the file begins with; 0 if there are none.
int64_t SkipId3v2(ByteSource& bytes);

/// The ID3v1 block of MP3, or the comments and vendor of FLAC and Ogg, whose own data begins at
/// `start`. Damaged tags are left out.
Tags ReadTags(ByteSource& bytes, int64_t start, ChannelType type);

}  // namespace lumora::platform::sound
