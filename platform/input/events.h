#pragma once

// The event queue. Like all of the window library, it is for the main thread only.

#include <cstddef>
#include <optional>

namespace lumora::platform {

inline constexpr std::size_t kEventQueueCapacity = 256;

/// A timer or a gadget. Its events leave the queue with it.
class EventSource {
public:
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

protected:
    EventSource() = default;
    ~EventSource();
};

enum class EventId { kAppTerminate, kWindowClose, kGadgetAction, kTimerTick, kKeyDown, kKeyUp };

struct Event {
    EventId id = EventId::kTimerTick;
    const EventSource* source = nullptr;
    int key = 0;  ///< The virtual key code of a key event.

    bool IsQuit() const { return id == EventId::kAppTerminate || id == EventId::kWindowClose; }

    friend bool operator==(const Event&, const Event&) = default;
};

/// Sleeps until there is an event, and takes it from the queue. Allocates nothing.
Event WaitEvent();

/// Takes the next event, if there is one.
std::optional<Event> PollEvent();

/// Discards the events that have gathered, as during a slow frame; key hits are kept.
/// True when one of them asked to quit.
[[nodiscard]] bool DrainEvents();

/// Appends `event`. A full queue refuses it, unless it asks to quit: that replaces the newest.
bool PostEvent(const Event& event);

/// Whether an equal event waits in the queue.
bool IsEventQueued(const Event& event);

/// Takes in what the system has sent, without sleeping.
void PollSystem();

/// Asks the program to end: sets the request and posts its event.
void RequestTerminate();

/// Whether the program was asked to end since the last call.
bool AppTerminate();

}  // namespace lumora::platform
