#pragma once

#include <string>

#include "music/synth/sound.h"

namespace kelvane::music {

/// Encodes `sound` at a constant bit rate. On failure it throws, with the reason.
void WriteMp3(const std::string& path, const Sound& sound);

}  // namespace kelvane::music
