#pragma once

#include <string_view>

namespace lumora::engine {

/// Writes `line` and a line break to the standard output, at once.
void PrintErrorLine(std::string_view line);

}  // namespace lumora::engine
