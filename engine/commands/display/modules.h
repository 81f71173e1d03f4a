#pragma once

namespace lumora {

// Each runs once and gives 1; after that it gives 0 at once. `OpenGraphics3D` runs both.

/// Starts the wrappers: notes the desktop's mode and links in the loaders that are built on them.
int InitEngineBindingModule();
/// Starts the whole command layer: the above, and the image loaders.
int InitDebugOverlayModule();

}  // namespace lumora
