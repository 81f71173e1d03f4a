#include "platform/input/events.h"

#include <FL/Fl.H>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/input/timer.h"

namespace lumora::platform {
namespace {

/// The queue is nearly always empty or one event long, so it simply moves up when one leaves.
std::array<Event, kEventQueueCapacity> queue;
auto queue_end = queue.begin();
bool terminate_requested = false;

Event TakeOldest() {
    const Event event = queue.front();
    queue_end = std::shift_left(queue.begin(), queue_end, 1);
    return event;
}

bool IsQueueEmpty() { return queue_end == queue.begin(); }

}  // namespace

EventSource::~EventSource() {
    queue_end = std::remove_if(queue.begin(), queue_end,
                               [this](const Event& event) { return event.source == this; });
}

Event WaitEvent() {
    PollSystem();
    while (IsQueueEmpty()) {
        Fl::wait(Timer::SecondsToNextTick());
        Timer::PostDueTicks();
    }
    return TakeOldest();
}

std::optional<Event> PollEvent() {
    if (IsQueueEmpty()) PollSystem();
    if (IsQueueEmpty()) return std::nullopt;
    return TakeOldest();
}

bool DrainEvents() {
    PollSystem();
    const bool quit =
        std::any_of(queue.begin(), queue_end, [](const Event& event) { return event.IsQuit(); });
    queue_end = queue.begin();
    return quit;
}

bool PostEvent(const Event& event) {
    if (queue_end == queue.end()) {
        if (!event.IsQuit()) return false;
        --queue_end;
    }
    *queue_end++ = event;
    return true;
}

bool IsEventQueued(const Event& event) {
    return std::find(queue.begin(), queue_end, event) != queue_end;
}

void PollSystem() {
    Fl::check();
    Timer::PostDueTicks();
}

void RequestTerminate() {
    terminate_requested = true;
    PostEvent({.id = EventId::kAppTerminate});
}

bool AppTerminate() {
    PollSystem();
    return std::exchange(terminate_requested, false);
}

}  // namespace lumora::platform
