#pragma once

#include <span>
#include <vector>

#include "music/score/note.h"
#include "music/score/score.h"

namespace kelvane::music {

/// Spells the sections out, one after the other, as single notes. Throws on a misspelt pitch.
std::vector<Note> Sequence(std::span<const Section> sections);

}  // namespace kelvane::music
