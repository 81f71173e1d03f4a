#include "app/analysis/spectrum_analyzer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kelvane {
namespace {

constexpr float kRow0Gain = 3043.4858F;
constexpr float kRow1Gain = 1024;
constexpr float kLoudnessGain = 0.03125F;
constexpr float kLevelsPerMeterPixel = 150;

constexpr std::size_t kRed = 0;
constexpr std::size_t kAlpha = 3;

/// Only a file of floats far beyond full scale gets here; up to it, row 1 fits an int.
constexpr float kLargestMagnitude = 10;

float Sanitized(float magnitude) {
    return magnitude > 0 ? std::min(magnitude, kLargestMagnitude) : 0;
}

/// The response curve: about e * (value - 1) near 1, and ever steeper above.
float Response(double value, double boost = 0) {
    return static_cast<float>(std::log(value) * std::exp(value + boost));
}

/// The topmost bin weighs e times as much as the others.
float Energy(std::size_t bin, float magnitude) {
    const double boost = bin == kEnergyBins - 1 ? 1 : 0;
    // The 1 is added in float, the strip's in double: they differ in the last bits, and a level on
    // a step of the bars or of the texture's bytes would move if either were made like the other.
    return std::min(Response(magnitude + 1, boost), 1.0F);
}

std::uint8_t Grey(float value) {
    return static_cast<std::uint8_t>(std::clamp<float>(value, 0, kWhite));
}

constexpr std::size_t TexelOffset(std::size_t row, std::size_t column) {
    return (row * kSpectrumColumns + column) * kBytesPerTexel;
}

}  // namespace

void SpectrumAnalyzer::Update(Spectrum magnitudes, StereoLevels levels) {
    std::array<float, kEnergyBins> energies{};
    for (std::size_t bin = 0; bin < kEnergyBins; ++bin) {
        energies[bin] = Energy(bin, Sanitized(magnitudes[bin]));
    }
    bands_.Update(energies);
    notes_.Update(energies);

    const float loudness = static_cast<float>(levels.left + levels.right) * kLoudnessGain;
    for (std::size_t column = 0; column < kSpectrumColumns; ++column) {
        UpdateColumn(column, Sanitized(magnitudes[column]), loudness);
    }

    meter_.left = static_cast<int>(static_cast<float>(levels.left) / kLevelsPerMeterPixel);
    meter_.right = static_cast<float>(levels.right) / kLevelsPerMeterPixel;
}

void SpectrumAnalyzer::UpdateColumn(std::size_t column, float magnitude, float loudness) {
    // In double, unlike the energies' float sum (see `Energy`).
    const float response = Response(magnitude + 1.0);
    const std::uint8_t limited = Grey(response * kRow0Gain);
    const auto unlimited = static_cast<int>(response * kRow1Gain);

    strip_[column] = {.upper = limited, .lower = Grey(loudness * magnitude)};
    texture_image_[TexelOffset(0, column) + kRed] = limited;
    texture_image_[TexelOffset(1, column) + kRed] = static_cast<std::uint8_t>(unlimited);
    texture_image_[TexelOffset(1, column) + kAlpha] =
        static_cast<std::uint8_t>(unlimited >> CHAR_BIT);
}

}  // namespace kelvane
