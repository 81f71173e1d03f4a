#pragma once

namespace kelvane::music {

enum class Instrument {
    kKick,
    kSnare,
    kClosedHat,
    kOpenHat,
    kCrash,
    kRiser,
    kBass,
    kPad,
    kPluck,
    kBell,
    kLead,
};

inline constexpr int kSemitonesPerOctave = 12;

/// One sound to be played. Times are in seconds.
struct Note {
    Instrument instrument;
    double start;
    double length;     ///< How long the key is held; the sound may ring on.
    int pitch;         ///< MIDI numbering: 60 is middle C. Drums ignore it.
    float velocity;    ///< 0 to 1.
    float brightness;  ///< 0 to 1: how far the instrument's filter opens.
};

}  // namespace kelvane::music
