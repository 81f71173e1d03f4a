#include "platform/io/debug_log.h"

#include <utility>

namespace lumora::platform {
namespace {

/// Null before the first hook is set and after its destruction at exit, when the destructors of
/// other static objects may still log.
const DebugLogHook* live_hook = nullptr;

struct HookSlot {
    HookSlot() { live_hook = &hook; }
    ~HookSlot() { live_hook = nullptr; }

    DebugLogHook hook;
};

}  // namespace

DebugLogHook SetDebugLogHook(DebugLogHook hook) {
    static HookSlot slot;
    return std::exchange(slot.hook, std::move(hook));
}

void DebugLog(std::string_view line) {
    if (live_hook && *live_hook) (*live_hook)(line);
}

}  // namespace lumora::platform
