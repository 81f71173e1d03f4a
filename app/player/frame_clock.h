#pragma once

#include "platform/input/timer.h"

namespace kelvane {

/// Paces the frames, and tells the time in whole frame periods since it was made. Until
/// the first wait for a frame it only counts, so that the start dialog sleeps undisturbed.
class FrameClock {
public:
    explicit FrameClock(int hertz);

    int hertz() const { return hertz_; }

    /// Follows the wall clock, however many frames were left out.
    float Seconds() const;

    /// Sleeps until the next tick or any other event. All that gathered during a slow frame give
    /// one frame together, so keys never wait in line. False when the program is to end.
    bool WaitForFrame();

private:
    int hertz_;
    lumora::platform::Timer timer_;
};

}  // namespace kelvane
