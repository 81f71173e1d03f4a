#pragma once

#include <memory>
#include <mutex>

#include "platform/sound/device/connection.h"
#include "platform/sound/device/device_set.h"
#include "platform/sound/mix/mixer.h"
#include "platform/sound/mix/placement.h"
#include "platform/sound/records.h"
#include "platform/sound/resources.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// An open playback device with its mixer. It owns the streams, music and samples made on it.
class Output final : public Resource {
public:
    static constexpr Direction kDirection = Direction::kPlay;

    static DeviceSet<Output>& Devices();

    /// There are no flags to give: `flags` must be 0.
    static Result<std::shared_ptr<Output>> Open(int number, int rate, int flags);

    Output(int number, int rate) : Resource(0), number_(number), mixer_(rate) {}

    int number() const { return number_; }
    Mixer& mixer() { return mixer_; }
    OutputInfo Info() const;

    /// A negative factor, or a distance factor of 0, is left as it is.
    Error SetFactors3D(const Factors3D& changes);
    Factors3D GetFactors3D() const;

    void Close() override { connection_.reset(); }

private:
    const int number_;
    Mixer mixer_;
    mutable std::mutex factors_mutex_;
    Factors3D factors_;
    std::unique_ptr<Connection> connection_;  // Last, so that its thread ends first.
};

}  // namespace lumora::platform::sound
