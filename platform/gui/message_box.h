#pragma once

#include <string>

namespace lumora::platform {

/// Shows `text` under the application's title until the user dismisses it or the program is asked
/// to terminate. Long text wraps and scrolls, and can be copied. Throws `DisplayError`.
void ShowMessage(const std::string& text);

}  // namespace lumora::platform
