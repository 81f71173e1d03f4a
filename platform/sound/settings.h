#pragma once

#include <atomic>

#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// The options that hold for all devices, in milliseconds.
class Settings {
public:
    static Result<int> Get(int option);
    static Error Set(int option, int value);

    static int buffer() { return buffer_; }
    static int net_timeout() { return net_timeout_; }

private:
    static inline std::atomic<int> buffer_ = 500;
    static inline std::atomic<int> net_timeout_ = 5000;
};

}  // namespace lumora::platform::sound
