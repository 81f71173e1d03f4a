#pragma once

#include "app/analysis/spectrum.h"

namespace kelvane {

/// The energy of each band as a share of the most it has ever had, from 0 to 1.
struct BandLevels {
    float bass = 0;
    float mid = 0;
    float treble = 0;
};

/// Follows the bass, mid and treble energy from frame to frame.
class BandTracker {
public:
    void Update(Energies energies);

    /// Until a band has heard anything, bass and mid read 0 and treble reads 1.
    const BandLevels& levels() const { return levels_; }

private:
    BandLevels levels_;
    BandLevels peaks_;
};

}  // namespace kelvane
