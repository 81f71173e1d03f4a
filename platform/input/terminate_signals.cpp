#include "platform/input/terminate_signals.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/input/events.h"

namespace lumora::platform {
namespace {

struct CaughtSignal {
    int number;
    struct sigaction previous;
};

CaughtSignal caught_signals[] = {{SIGINT, {}}, {SIGTERM, {}}};
int holders = 0;
/// Carries a signal from whichever thread it interrupts to the main thread's wait.
std::atomic<int> wake_up = -1;

void OnSignal(int) {
    const int saved_errno = errno;
    eventfd_write(wake_up, 1);
    errno = saved_errno;
}

void OnWakeUp(int descriptor, void*) {
    eventfd_t count = 0;
    if (eventfd_read(descriptor, &count) != 0) return;
    RequestTerminate();
    while (Fl_Window* dialog = Fl::modal()) {
        dialog->do_callback();  // As its close box would: a requester forgets the choice.
        dialog->hide();
    }
}

}  // namespace

TerminateSignals::TerminateSignals() {
    if (holders == 0) {
        wake_up = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake_up < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
        Fl::add_fd(wake_up, FL_READ, OnWakeUp);

        struct sigaction action {};
        action.sa_handler = OnSignal;
        action.sa_flags = SA_RESTART;
        for (CaughtSignal& signal : caught_signals)
            sigaction(signal.number, &action, &signal.previous);
    }
    ++holders;
}

TerminateSignals::~TerminateSignals() {
    if (--holders > 0) return;
    for (const CaughtSignal& signal : caught_signals)
        sigaction(signal.number, &signal.previous, nullptr);
    Fl::remove_fd(wake_up);
    close(wake_up.exchange(-1));
}

}  // namespace lumora::platform
