#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "platform/sound/mix/chorus.h"
#include "platform/sound/mix/placement.h"
#include "platform/sound/pcm.h"
#include "platform/sound/records.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// All that shapes a channel's sound on its way into the mix: frequency, volume and pan with their
/// slides, the place in space, and effects. Any thread may call any operation.
class Controls {
public:
    explicit Controls(int source_rate);

    Result<float> Get(int attribute) const;
    Error Set(int attribute, float value) { return Slide(attribute, value, 0); }

    /// Moves evenly from the present value, by the clock, whether the channel plays or not.
    Error Slide(int attribute, float value, int milliseconds);
    Result<bool> IsSliding(int attribute) const;

    /// A null vector is skipped. Changes in space are heard after `ApplyPlacement`.
    Error SetPosition3D(const Vector3* position, const Vector3* orientation,
                        const Vector3* velocity);
    void GetPosition3D(Vector3* position, Vector3* orientation, Vector3* velocity) const;

    /// A negative member, or a distance of 0, leaves that setting as it is.
    Error SetAttributes3D(const Attributes3D& changes);
    Attributes3D GetAttributes3D() const;

    void ApplyPlacement(const Factors3D& factors);

    void AddEffect(std::shared_ptr<Chorus> effect, int priority);

    /// The frames a second to play at, the Doppler shift included.
    double Frequency(Clock::time_point now) const;

    /// Runs the effects over the stereo `block` and adds it to `mix`. The gains glide from those of
    /// the block before, so that no change clicks.
    void Apply(std::span<float> block, std::span<float> mix, Clock::time_point now);

    /// The next block follows silence, and starts at its own gains.
    void SkipGainRamp();

private:
    using Gains = std::array<float, kStereo>;

    struct SlidingValue {
        float from = 0;
        float to = 0;
        Clock::time_point start = {};
        Clock::time_point end = {};

        float At(Clock::time_point now) const;
    };

    Gains GainsAt(Clock::time_point now) const;

    const float source_rate_;

    mutable std::mutex mutex_;
    std::map<int, SlidingValue> attributes_;
    Placement placement_;
    Perception perception_;
    std::multimap<int, std::shared_ptr<Chorus>, std::greater<>> effects_;  // By priority.
    std::optional<Gains> last_gains_;
};

}  // namespace lumora::platform::sound
