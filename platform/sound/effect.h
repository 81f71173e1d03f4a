#pragma once

#include <memory>

#include "platform/sound/mix/chorus.h"
#include "platform/sound/playback.h"
#include "platform/sound/resources.h"
#include "platform/sound/result.h"

namespace lumora::platform::sound {

/// The handle of an effect on a channel; it is freed with the channel.
class Effect final : public Resource {
public:
    /// Returns the handle. Effects of a higher priority act first.
    static Result<int> Add(Playback& channel, int type, int priority);

    Effect(int channel, int rate) : Resource(channel), chorus_(std::make_shared<Chorus>(rate)) {}

    Chorus& chorus() { return *chorus_; }

private:
    const std::shared_ptr<Chorus> chorus_;
};

}  // namespace lumora::platform::sound
