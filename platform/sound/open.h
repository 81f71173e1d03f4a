// The ways of making a playing channel on the current output. Each stores the new channel's handle
// in `handle`, or 0 when it fails.
#pragma once

#include <memory>
#include <string>

#include "platform/sound/decode/byte_source.h"
#include "platform/sound/decode/function_decoder.h"
#include "platform/sound/pcm.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// MP3, WAV, FLAC or Ogg, told by the content and decoded as it plays.
Error OpenStream(OpenedBytes bytes, const std::string& filename, int flags, int& handle);

Error OpenFunctionStream(Format format, StreamFunction function, int flags, int& handle);

/// Tracker music, rendered in stereo at `rate`; 0 stands for the output's rate.
Error OpenMusic(OpenedBytes bytes, const std::string& filename, int flags, int rate, int& handle);

}  // namespace lumora::platform::sound
