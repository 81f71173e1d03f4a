#include "app/player/frame_clock.h"

#include "platform/input/events.h"

namespace kelvane {

using namespace lumora::platform;

FrameClock::FrameClock(int hertz) : hertz_(hertz), timer_(hertz) { timer_.SetMuted(true); }

float FrameClock::Seconds() const {
    const float period = 1 / static_cast<float>(hertz_);
    return static_cast<float>(timer_.ticks()) * period;
}

bool FrameClock::WaitForFrame() {
    timer_.SetMuted(false);
    return !AppTerminate() && !WaitEvent().IsQuit() && !DrainEvents();
}

}  // namespace kelvane
