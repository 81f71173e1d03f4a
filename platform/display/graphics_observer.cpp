#include "platform/display/graphics_observer.h"

namespace lumora::platform {
namespace {

/// One call of `NotifyAll` in progress. A notice may cause another, so these nest.
struct Round {
    Round();
    ~Round();

    GraphicsObserver* next;
    Round* outer;
};

// Plain pointers have no destructor, so the chain stays usable throughout the program's exit.
GraphicsObserver* newest = nullptr;
Round* innermost_round = nullptr;

Round::Round() : next(newest), outer(innermost_round) { innermost_round = this; }
Round::~Round() { innermost_round = outer; }

}  // namespace

GraphicsObserver::GraphicsObserver() : older_(newest) { newest = this; }

GraphicsObserver::~GraphicsObserver() {
    for (Round* round = innermost_round; round; round = round->outer) {
        if (round->next == this) round->next = older_;
    }
    GraphicsObserver** link = &newest;
    while (*link != this) link = &(*link)->older_;
    *link = older_;
}

void GraphicsObserver::NotifyAll(void (GraphicsObserver::*notice)()) {
    Round round;
    while (GraphicsObserver* observer = round.next) {
        round.next = observer->older_;
        (observer->*notice)();
    }
}

}  // namespace lumora::platform
