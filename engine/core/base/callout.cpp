#include "engine/core/base/callout.h"

namespace lumora::engine {

Callout::Depth::~Depth() {
    --depth_;
    FreeIfIdle();
}

void Callout::FreeIfIdle() {
    if (busy_depth_ > 0 || callout_depth_ > 0) return;
    // With nothing running, these frees happen at once and note nothing more. A free may free
    // other noted objects with it, which then read null.
    for (std::size_t index = 0; index < pending_.size(); ++index) {
        const PendingFree noted = pending_[index];
        if (Object* const object = noted.object) noted.free(noted.store, *object);
    }
    pending_.clear();
}

}  // namespace lumora::engine
