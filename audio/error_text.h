#pragma once

#include <string_view>

namespace lumora::audio {

/// A code of `TBass::ErrorGetCode` in words for a person, such as "the file cannot be opened".
std::string_view ErrorText(int code);

}  // namespace lumora::audio
