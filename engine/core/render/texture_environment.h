#pragma once

namespace lumora::engine {

class Texture;

/// Sets how the active texture unit combines its texture with the colour so far. `blend` is a
/// `LayerBlend`; any other number modulates, as do the blends that need a `source` without one.
/// Nothing that an earlier layer set on the unit shows through.
void SetTextureEnvironment(int blend, const Texture* source);

}  // namespace lumora::engine
