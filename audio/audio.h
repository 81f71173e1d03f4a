// The audio binding: all that a program needs to play, analyse and record sound.
//
//     using namespace lumora::audio;
//     TBass::Init(kDefaultDevice, 44100, 0, nullptr, nullptr);
//     if (auto song = TBassStream::StreamCreateFile("song.flac", 0, 0, 0)) song->Play(false);
//
// Objects are held by `std::shared_ptr`. Dropping one does not free its handle: `Free` does.
// Nothing throws or prints. A call that fails gives 0, -1 or null, and `TBass::ErrorGetCode` tells
// why. Any thread may make any call.
#pragma once

#include "audio/channel.h"
#include "audio/device.h"
#include "audio/effects.h"
#include "audio/error_text.h"
#include "audio/info.h"
#include "audio/music.h"
#include "audio/record.h"
#include "audio/sample.h"
#include "audio/stream.h"
#include "audio/sync_data.h"
#include "audio/vector3d.h"
#include "platform/sound/constants.h"

namespace lumora::audio {

/// Puts the built-in effect factory into its chain. A second call does nothing.
void InitAudioBindingModule();

}  // namespace lumora::audio
