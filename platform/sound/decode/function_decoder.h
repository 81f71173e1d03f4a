#pragma once

#include <functional>
#include <memory>

#include "platform/sound/decode/decoder.h"
#include "platform/sound/pcm.h"

namespace lumora::platform::sound {

/// Writes up to `length` bytes of 16-bit frames and returns how many, plus `kStreamEnd` if they are
/// the last. A function that returns 0 is asked again later.
using StreamFunction = std::function<int(void* buffer, int length)>;

std::unique_ptr<Decoder> MakeFunctionDecoder(Format format, StreamFunction function);

}  // namespace lumora::platform::sound
