#pragma once

#include "music/score/note.h"
#include "music/synth/sound.h"

namespace kelvane::music {

/// A sine for the weight under a filtered saw for the bite.
Sound Bass(const Note& note);
/// Soft, wide strings.
Sound Pad(const Note& note);
/// A short, bright string; low notes sit to the left and high notes to the right.
Sound Pluck(const Note& note);
/// A glassy FM tone that mellows as it rings.
Sound Bell(const Note& note);
/// The singing voice, whose vibrato grows on long notes.
Sound Lead(const Note& note);

}  // namespace kelvane::music
