#include "platform/sound/effect.h"

namespace lumora::platform::sound {

Result<int> Effect::Add(Playback& channel, int type, int priority) {
    if (type != kEffectChorus) return kErrorEffectType;
    const auto effect = std::make_shared<Effect>(channel.handle(), channel.output_rate());
    int handle = 0;
    if (const Error error = Resources::Instance().Add(effect, handle)) return error;
    channel.controls().AddEffect(effect->chorus_, priority);
    return handle;
}

}  // namespace lumora::platform::sound
