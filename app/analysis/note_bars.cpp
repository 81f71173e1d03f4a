#include "app/analysis/note_bars.h"

#include <algorithm>
#include <optional>

namespace kelvane {
namespace {

// clang-format off
constexpr std::array<float, kNoteCount> kNoteHertz = {
    //    C        D        E        F        G        A        B
      32.7F,   36.7F,   41.2F,   43.7F,   49.0F,   55.0F,   61.7F,
      65.4F,   73.4F,   82.4F,   87.3F,   98.0F,  110.0F,  123.5F,
     130.8F,  146.8F,  164.8F,  174.6F,  196.0F,  220.0F,  246.9F,
     261.6F,  293.7F,  329.6F,  349.2F,  392.0F,  440.0F,  493.9F,
     523.3F,  587.3F,  659.3F,  698.5F,  784.0F,  880.0F,  987.8F,
    1046.5F, 1174.7F, 1318.5F, 1396.9F, 1568.0F, 1760.0F, 1975.5F,
};
// clang-format on

constexpr float kContrast = 32;
constexpr float kDecay = 0.9F;

/// Shades are relative, so sums that only ever shrank would keep the bars lit through any silence.
constexpr float kFadedOut = 1e-6F;

/// A bin that lies exactly halfway between two notes belongs to neither.
constexpr std::optional<std::size_t> NoteOfBin(std::size_t bin) {
    const auto offset = static_cast<float>(bin * sizeof(float));
    for (std::size_t note = 1; note + 1 < kNoteCount; ++note) {
        const float below = kNoteHertz[note - 1];
        const float above = kNoteHertz[note + 1];
        const float low = below + (kNoteHertz[note] - below) / 2;
        const float high = above - (above - kNoteHertz[note]) / 2;
        if (low < offset && offset < high) return note;
    }
    return std::nullopt;
}

constexpr auto kNoteOfBin = [] {
    std::array<std::optional<std::size_t>, kEnergyBins> notes{};
    for (std::size_t bin = 0; bin < kEnergyBins; ++bin) notes[bin] = NoteOfBin(bin);
    return notes;
}();

std::uint8_t Shade(float sum, float largest_sum) {
    if (largest_sum == 0) return 0;
    const float share = kContrast * sum / largest_sum;
    return static_cast<std::uint8_t>(std::min<float>(share * share, kWhite));
}

}  // namespace

void NoteBars::Update(Energies energies) {
    for (std::size_t bin = 0; bin < kEnergyBins; ++bin) {
        if (const auto note = kNoteOfBin[bin]) sums_[*note] += energies[bin];
    }
    const float largest = *std::max_element(sums_.begin(), sums_.end());
    for (std::size_t note = 0; note < kNoteCount; ++note) {
        shades_[note] = Shade(sums_[note], largest);
        sums_[note] = sums_[note] < kFadedOut ? 0 : sums_[note] * kDecay;
    }
}

}  // namespace kelvane
