#include "app/analysis/band_tracker.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <span>

namespace kelvane {
namespace {

struct Band {
    std::size_t first_bin;
    std::size_t last_bin;
    float level_before_any_sound;
    float BandLevels::*member;
};

constexpr Band kBands[] = {
    {0, 18, 0, &BandLevels::bass},
    {19, 62, 0, &BandLevels::mid},
    {63, kEnergyBins - 1, 1, &BandLevels::treble},
};

constexpr float kDamping = 0.8F;

}  // namespace

void BandTracker::Update(Energies energies) {
    for (const Band& band : kBands) {
        float& level = levels_.*band.member;
        float& peak = peaks_.*band.member;
        const auto bins = energies.subspan(band.first_bin, band.last_bin - band.first_bin + 1);
        // The sum starts from last frame's level, a share from 0 to 1 rather than an energy, so
        // that a band keeps a little of what it showed.
        const float sum = kDamping * std::accumulate(bins.begin(), bins.end(), level);
        peak = std::max(peak, sum);
        level = peak > 0 ? sum / peak : band.level_before_any_sound;
    }
}

}  // namespace kelvane
