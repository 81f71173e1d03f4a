#pragma once

#include <optional>
#include <string>

namespace lumora::platform {

/// The file of the installed outline font that best matches a family name such as "sans-serif" or
/// "DejaVu Serif"; nothing when no outline font is installed.
std::optional<std::string> FindSystemFont(const std::string& family);

}  // namespace lumora::platform
