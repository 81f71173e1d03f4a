#pragma once

#include <span>

#include "music/score/note.h"
#include "music/synth/sound.h"

namespace kelvane::music {

/// Plays every note on its instrument and mixes them into the finished track, which fades to
/// silence shortly after the last note and stays below full scale.
Sound Mix(std::span<const Note> notes);

}  // namespace kelvane::music
