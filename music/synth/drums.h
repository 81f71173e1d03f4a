#pragma once

#include "music/score/note.h"
#include "music/synth/sound.h"

namespace kelvane::music {

/// A sine that drops from a knock to a thump.
Sound Kick(const Note& note);
/// A short tone for the skin under a burst of noise for the wires.
Sound Snare(const Note& note);
Sound ClosedHat(const Note& note);
Sound OpenHat(const Note& note);
Sound Crash(const Note& note);
/// Noise that swells and climbs for as long as the note is held.
Sound Riser(const Note& note);

}  // namespace kelvane::music
