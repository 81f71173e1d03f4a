#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace lumora::platform::sound {

/// How much of a file `FindMp3Frames` wants to see.
inline constexpr size_t kMp3SearchBytes = size_t{16} * 1024;

/// Finds the first of several MPEG audio frames (layer II or III) that follow each other without a
/// gap and agree in their format. One header alone proves nothing: random bytes are full of them.
std::optional<size_t> FindMp3Frames(std::string_view head);

}  // namespace lumora::platform::sound
