#pragma once

// Private to the window library: its dealings with FLTK as a whole.

class Fl_Window;

namespace lumora::platform {

/// Connects to the desktop on first use. False when there is none.
bool ConnectToolkit();

/// Connects to the desktop, or throws `DisplayError`.
void RequireToolkit();

/// Shows `window` and waits until it is on the screen, where it can be drawn into.
void ShowAndWait(Fl_Window& window);

/// In a window's callback: true for its close box, false for Escape, which FLTK reports alike.
bool IsCloseRequest();

}  // namespace lumora::platform
