// What all types of the binding share.
#pragma once

#include <memory>

#include "platform/sound/constants.h"

namespace lumora::audio {

namespace sound = platform::sound;
using namespace sound::constants;

/// Anything of the caller's, handed back to its callbacks.
using UserData = std::shared_ptr<void>;

}  // namespace lumora::audio
