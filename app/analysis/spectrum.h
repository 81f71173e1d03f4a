#pragma once

#include <cstddef>
#include <span>

namespace kelvane {

inline constexpr std::size_t kSpectrumBins = 2048;

/// The magnitudes of an unwindowed 4096-point FFT; a full-scale sine gives 1. Bin k lies at
/// k * sample rate / 4096 Hz.
using Spectrum = std::span<const float, kSpectrumBins>;

/// The bands and the note bars hear the lowest bins only, up to 5.5 kHz at 44.1 kHz.
inline constexpr std::size_t kEnergyBins = 513;

/// How much each bin adds to its band and to its note bar, from 0 to 1.
using Energies = std::span<const float, kEnergyBins>;

/// The peak level of each side, from 0 to 32768.
struct StereoLevels {
    int left = 0;
    int right = 0;
};

/// The brightest shade of grey; 0 is black.
inline constexpr int kWhite = 255;

}  // namespace kelvane
