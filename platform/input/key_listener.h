#pragma once

// Private to the window library.

namespace lumora::platform {

/// From now on, keys pressed in any of the program's windows feed the polled state and the queue.
void ListenForKeys();

}  // namespace lumora::platform
