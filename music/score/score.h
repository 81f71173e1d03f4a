#pragma once

#include <string_view>
#include <vector>

#include "music/score/note.h"

namespace kelvane::music {

inline constexpr double kBeatsPerMinute = 118;
inline constexpr int kStepsPerBeat = 4;
inline constexpr int kStepsPerBar = 16;
inline constexpr double kSecondsPerStep = 60 / kBeatsPerMinute / kStepsPerBeat;

/// The names of a bass note and of four notes above it, such as "D2 A3 D4 F4 A4".
using Chord = std::string_view;

/// An accompaniment that follows the chords, one character to a step, repeated to fill its section:
///
///     X x o    a loud, a medium and a soft hit; on a pitched instrument, of the bass note
///     0 to 4   that note of the chord, counted from the bass
///     5 to 9   the same five notes an octave higher
///     #        the four upper notes together
///     -        holds the note before
///     .        a rest
struct Pattern {
    Instrument instrument;
    std::string_view steps;
};

/// A line written out as pitch:steps, such as "A4:3 C#5:1 r:4", where r is a rest.
struct Melody {
    Instrument instrument;
    std::string_view notes;
    int octaves_up = 0;
};

struct Section {
    std::vector<Chord> bars;
    float brightness_at_start;
    float brightness_at_end;
    std::vector<Pattern> patterns;
    std::vector<Melody> melodies;
};

/// The demo track: thirty bars in D minor.
std::vector<Section> DemoScore();

}  // namespace kelvane::music
