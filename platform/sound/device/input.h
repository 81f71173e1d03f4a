#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/sound/device/connection.h"
#include "platform/sound/device/device_set.h"
#include "platform/sound/records.h"
#include "platform/sound/resources.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// A capture device that is ready for use. It owns its recordings, each of which has a connection
/// of its own in its own format.
class Input final : public Resource {
public:
    static constexpr Direction kDirection = Direction::kCapture;

    static DeviceSet<Input>& Devices();
    static Result<std::shared_ptr<Input>> Open(int number);

    explicit Input(int number) : Resource(0), number_(number) {}

    int number() const { return number_; }
    static InputInfo Info();

    Result<std::string> Name(int input) const;

    /// `flags` is `kInputOn`, `kInputOff` or 0 for neither; a negative volume is left as it is.
    Error Set(int input, int flags, float volume);

    /// Returns `kInputOn` or `kInputOff`.
    Result<int> Get(int input, float& volume) const;

    /// What recorded samples are multiplied by.
    float Gain() const { return on_ ? volume_.load() : 0; }

private:
    const int number_;
    std::atomic<bool> on_ = true;
    std::atomic<float> volume_ = 1;
};

}  // namespace lumora::platform::sound
