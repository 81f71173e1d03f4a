#pragma once

#include <chrono>
#include <cstdint>

#include "platform/input/events.h"

namespace lumora::platform {

/// Ticks at a fixed rate from the moment it is made, without drift. The ticks arrive as events,
/// but no more than one waits in the queue, however long the program is busy.
class Timer : public EventSource {
public:
    /// Throws `std::invalid_argument` unless `hertz` is positive and finite.
    explicit Timer(double hertz);
    ~Timer();

    /// The periods that have passed, by the clock: also those whose event was left out.
    std::int64_t ticks() const;

    /// A muted timer goes on counting, but posts no events and wakes nobody.
    void SetMuted(bool muted) { muted_ = muted; }

    /// For the event queue: posts a tick for every timer that has one due.
    static void PostDueTicks();
    /// For the event queue: how long it may sleep.
    static double SecondsToNextTick();

private:
    double ElapsedSeconds() const;

    double hertz_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::int64_t announced_ticks_ = 0;
    bool muted_ = false;
    Timer* older_ = nullptr;
};

/// Sleeps without taking in events.
void Delay(int milliseconds);

/// Milliseconds on a steady clock, from the first call.
std::int64_t MilliSecs();

}  // namespace lumora::platform
