#pragma once

#include <chrono>
#include <thread>

namespace lumora::test {

/// Polls `condition` until it holds. False when it never did, with time allowed for a busy machine.
template <typename Condition>
[[nodiscard]] bool WaitUntil(Condition condition,
                             std::chrono::seconds patience = std::chrono::seconds(60)) {
    constexpr std::chrono::milliseconds kPollInterval{5};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

}  // namespace lumora::test
