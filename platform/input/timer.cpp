#include "platform/input/timer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>

namespace lumora::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kLongestSleepSeconds = 3600;
/// A shorter sleep may be rounded down to none, and the wait would spin.
constexpr double kShortestSleepSeconds = 0.001;

Timer* newest = nullptr;

}  // namespace

Timer::Timer(double hertz) : hertz_(hertz) {
    if (!std::isfinite(hertz) || hertz <= 0) {
        throw std::invalid_argument("A timer needs a rate above 0 Hz");
    }
    older_ = std::exchange(newest, this);
}

Timer::~Timer() {
    Timer** link = &newest;
    while (*link != this) link = &(*link)->older_;
    *link = older_;
}

std::int64_t Timer::ticks() const { return static_cast<std::int64_t>(ElapsedSeconds() * hertz_); }

double Timer::ElapsedSeconds() const {
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

void Timer::PostDueTicks() {
    for (Timer* timer = newest; timer; timer = timer->older_) {
        if (timer->muted_) continue;
        const std::int64_t ticks = timer->ticks();
        if (std::exchange(timer->announced_ticks_, ticks) == ticks) continue;
        const Event tick{.id = EventId::kTimerTick, .source = timer};
        if (!IsEventQueued(tick)) PostEvent(tick);
    }
}

double Timer::SecondsToNextTick() {
    double seconds = kLongestSleepSeconds;
    for (const Timer* timer = newest; timer; timer = timer->older_) {
        if (timer->muted_) continue;
        const double due = static_cast<double>(timer->announced_ticks_ + 1) / timer->hertz_;
        seconds = std::min(seconds, due - timer->ElapsedSeconds());
    }
    return std::max(seconds, kShortestSleepSeconds);
}

void Delay(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::int64_t MilliSecs() {
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

}  // namespace lumora::platform
