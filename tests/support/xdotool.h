#pragma once

// Real key presses and clicks. A test that uses these needs OWN_DESKTOP (tests/CMakeLists.txt).

#include <string>
#include <vector>

namespace lumora::test {

/// Runs xdotool and gives its output: `Xdotool({"key", "F1"})`. Throws when it fails.
std::string Xdotool(std::vector<std::string> arguments);

/// The id of a visible window whose whole title matches the regular expression; empty for none.
std::string FindWindow(const std::string& title);

/// The id of the window that has the keyboard focus; empty for none.
std::string FocusedWindow();

/// Waits until `FindWindow` finds a window, gives it the keyboard focus, waits until the window
/// manager holds it active too, and returns its id. Throws when none appears.
std::string FocusWindow(const std::string& title);

/// Clicks at a point of a window's client area.
void Click(const std::string& window, int x, int y);

/// Has the window manager do what the close box of the focused window does, once it holds that
/// window active.
void CloseFocusedWindow();

}  // namespace lumora::test
