#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora::audio {

/// Text that is valid UTF-8 stays as it is; any other is read as Latin-1.
std::string ToUtf8(std::string_view bytes);

/// Splits a raw tag of the given `kTag` type into UTF-8 texts; none for an empty one.
std::vector<std::string> ParseTag(int type, std::string_view raw);

}  // namespace lumora::audio
