#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "app/analysis/spectrum.h"

namespace kelvane {

/// One bar for each white piano key from C1 to B6.
inline constexpr std::size_t kNoteCount = 42;
inline constexpr std::size_t kNotesPerOctave = 7;

/// The grey of each bar. The first and the last bar stay black.
using NoteShades = std::array<std::uint8_t, kNoteCount>;

/// Gathers the spectrum into the analyzer's bars, which fade over a few frames and are shaded
/// relative to the strongest one.
///
/// A bin belongs to the note whose frequency in Hz is nearest to the bin's *byte offset*, so the
/// row covers about 100 Hz to 5 kHz: a tone lights the bar of a note 2.7 times lower than itself.
class NoteBars {
public:
    void Update(Energies energies);
    const NoteShades& shades() const { return shades_; }

private:
    std::array<float, kNoteCount> sums_{};
    NoteShades shades_{};
};

}  // namespace kelvane
