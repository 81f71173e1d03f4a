#pragma once

#include <functional>
#include <string_view>

namespace lumora::platform {

/// Receives one line, without a line ending.
using DebugLogHook = std::function<void(std::string_view line)>;

/// Installs `hook` (an empty one silences the log) and returns the one it replaces.
/// The log belongs to the main thread.
DebugLogHook SetDebugLogHook(DebugLogHook hook);

/// Hands `line` to the hook. Silent until one is set, and again once the program is exiting.
void DebugLog(std::string_view line);

}  // namespace lumora::platform
