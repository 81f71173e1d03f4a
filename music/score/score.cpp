#include "music/score/score.h"

namespace kelvane::music {
namespace {

using enum Instrument;

constexpr Chord kDMinor = "D2 A3 D4 F4 A4";
constexpr Chord kDMinor9 = "D2 A3 E4 F4 A4";
constexpr Chord kBFlat = "Bb1 Bb3 D4 F4 Bb4";
constexpr Chord kBFlatMajor7 = "Bb1 Bb3 D4 F4 A4";
constexpr Chord kF = "F2 A3 C4 F4 A4";
constexpr Chord kC = "C2 G3 C4 E4 G4";
constexpr Chord kGMinor = "G1 Bb3 D4 G4 Bb4";
constexpr Chord kA = "A1 A3 C#4 E4 A4";

// clang-format off
constexpr std::string_view kTheme =
    "A4:3  D5:3 E5:2 F5:4  E5:2 D5:2   F5:3  G5:3 F5:2 D5:6 r:2 "
    "A4:3  C5:3 F5:2 A5:4  G5:2 F5:2   G5:3  E5:3 C5:2 E5:6 r:2 "
    "A4:3  D5:3 E5:2 F5:4  G5:2 A5:2   Bb5:3 A5:3 F5:2 D5:4 F5:4 "
    "G5:3  F5:3 D5:2 Bb4:4 D5:2 F5:2   E5:8  C#5:4 A4:2 r:2";

/// The theme again, but its last phrase climbs where it fell before.
constexpr std::string_view kThemeReprise =
    "A4:3  D5:3 E5:2  F5:4 E5:2  D5:2   F5:3  G5:3 F5:2 D5:6 r:2 "
    "A4:3  C5:3 F5:2  A5:4 G5:2  F5:2   G5:3  E5:3 C5:2 E5:4 F5:2 G5:2 "
    "A5:3  F5:3 D5:2  F5:4 G5:2  A5:2   Bb5:3 A5:3 F5:2 D5:4 F5:4 "
    "G5:3  A5:3 Bb5:2 D6:4 Bb5:2 G5:2   A5:6  G5:2 E5:4 C#5:4";

constexpr Pattern kChords     = {kPad,   "#---------------"};
constexpr Pattern kArpeggio   = {kPluck, "1346437313464384"};
constexpr Pattern kFourFloor  = {kKick,  "X...X...X...X..."};
constexpr Pattern kLongBass   = {kBass,  "x-----o-----o---"};
constexpr Pattern kBassGroove = {kBass,  "0-500-5.0-500-55"};
constexpr Pattern kBackbeat   = {kSnare, "....X.......X..." "....X.......X..."
                                         "....X.......X..." "....X..o..x.X.xx"};
constexpr Pattern kCymbal     = {kCrash, "X..............." "................"
                                         "................" "................"};
constexpr Pattern kSweep      = {kRiser, "................" "................"
                                         "X---------------" "----------------"};
constexpr Pattern kSnareRoll  = {kSnare, "................" "................"
                                         "o...o...o...o.o." "o.o.x.x.xxxxXX.."};

Section Intro() {
    return {{kDMinor9, kBFlatMajor7, kF, kC}, 0.3F, 0.5F,
            {kChords, kArpeggio, kLongBass,
             {kKick,      "x.....o........."},
             {kClosedHat, "..o...o...o...o."}},
            {{kBell, "A4:3 D5:3 E5:2 F5:8  r:8 D5:8  A4:3 C5:3 F5:2 A5:8  r:8 G5:8"}}};
}

Section Build() {
    return {{kDMinor, kBFlat, kGMinor, kA}, 0.45F, 0.9F,
            {kChords, kArpeggio, kSweep, kSnareRoll,
             {kKick,      "X...X...X...X..." "X...X...X...X..."
                          "X...X...X...X..." "X...X...X......."},
             {kBass,      "x-x-x-x-x-x-x-x-"},
             {kClosedHat, "o.x.o.x.o.x.o.xo"}},
            {{kBell, "F5:12 E5:2 D5:2  F5:16  G5:12 F5:2 G5:2  A5:16"}}};
}

Section MainTheme() {
    return {{kDMinor, kBFlat, kF, kC, kDMinor, kBFlat, kGMinor, kA}, 0.75F, 0.85F,
            {kChords, kArpeggio, kFourFloor, kBassGroove, kBackbeat, kCymbal,
             {kClosedHat, "ooXoooXoooXoooXx"}},
            {{kLead, kTheme}}};
}

Section Break() {
    return {{kBFlatMajor7, kC, kGMinor, kA}, 0.25F, 0.8F,
            {kChords, kCymbal, kSweep, kSnareRoll,
             {kPluck, "1.3.4.6.8.6.4.3."},
             {kBass,  "o---------------"},
             {kKick,  "x..............." "x..............."
                      "x.......x......." "x...x...x......."}},
            {{kBell, "D6:3 A5:3 F5:2 A5:8  C6:3 G5:3 E5:2 G5:8 "
                     "Bb5:3 G5:3 D5:2 G5:4 Bb5:4  A5:8 C#6:4 E6:4"}}};
}

Section Reprise() {
    return {MainTheme().bars, 0.9F, 1.0F,
            {kChords, kArpeggio, kFourFloor, kBassGroove, kBackbeat, kCymbal,
             {kClosedHat, "xo.oxo.oxo.oxo.x"},
             {kOpenHat,   "..X...X...X...X."}},
            {{kLead, kThemeReprise}, {kBell, kThemeReprise, 1}}};
}

Section Ending() {
    return {{kDMinor9, kDMinor9}, 0.7F, 0.1F,
            {kCymbal,
             {kPad,   "#---------------" "--------........"},
             {kBass,  "0---------------" "................"},
             {kPluck, "1346437313464384" "1.3.4.6........."},
             {kKick,  "X..............." "................"}},
            {{kLead, "D5:12"}, {kBell, "D6:8 r:8 A4:3 D5:3 E5:2 D5:8"}}};
}
// clang-format on

}  // namespace

std::vector<Section> DemoScore() {
    return {Intro(), Build(), MainTheme(), Break(), Reprise(), Ending()};
}

}  // namespace kelvane::music
