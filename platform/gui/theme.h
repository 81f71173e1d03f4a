#pragma once

// Private to the window library: how gadgets and dialogs look.

#include <FL/Enumerations.H>

#include <string>
#include <string_view>

namespace lumora::platform {

/// The toolkit's colours are 0xRRGGBB00.
inline constexpr Fl_Color kAccentTextColor = 0x7DB8FF00;

/// Connects to the desktop and sets the flat, dark look. Throws `DisplayError`.
void RequireThemedToolkit();

/// Doubles each of the `markup` characters, which the toolkit would otherwise not show as text.
std::string EscapeLabel(std::string_view text, std::string_view markup);

}  // namespace lumora::platform
