#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "app/analysis/band_tracker.h"
#include "app/analysis/note_bars.h"
#include "app/analysis/spectrum.h"

namespace kelvane {

/// The strip and the shader's texture have one column for each of the lowest bins.
inline constexpr std::size_t kSpectrumColumns = 512;
inline constexpr std::size_t kTextureRows = 2;
inline constexpr std::size_t kBytesPerTexel = 4;

/// The two greys of one column of the spectrum strip.
struct StripColumn {
    std::uint8_t upper = 0;  ///< The same level as row 0 of the texture.
    std::uint8_t lower = 0;  ///< The magnitude, weighted by the loudness of the moment.
};
using Strip = std::array<StripColumn, kSpectrumColumns>;

/// The image of "iChannel0" as RGBA bytes, row 0 first. Green and blue are always 0.
/// Row 0: red is a sensitive level that is full from about -30 dB on; alpha is 0.
/// Row 1: a level a third as sensitive and not limited; red is its low byte, alpha its high byte.
using TextureImage = std::array<std::uint8_t, kSpectrumColumns * kTextureRows * kBytesPerTexel>;

/// How far the level meter reaches to each side of its centre, in pixels.
struct MeterWidths {
    int left = 0;
    float right = 0;
};

/// Turns one spectrum after another into the levels that the overlays and the shader show.
/// It never allocates.
class SpectrumAnalyzer {
public:
    /// Call once per frame: the bands and the bars decay by the call, not by the clock.
    /// A magnitude that is negative or not a number counts as 0.
    void Update(Spectrum magnitudes, StereoLevels levels);

    const BandLevels& bands() const { return bands_.levels(); }
    const NoteShades& note_shades() const { return notes_.shades(); }
    const Strip& strip() const { return strip_; }
    const TextureImage& texture_image() const { return texture_image_; }
    const MeterWidths& meter() const { return meter_; }

private:
    void UpdateColumn(std::size_t column, float magnitude, float loudness);

    BandTracker bands_;
    NoteBars notes_;
    Strip strip_{};
    TextureImage texture_image_{};
    MeterWidths meter_;
};

}  // namespace kelvane
