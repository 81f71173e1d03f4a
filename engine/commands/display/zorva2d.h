#pragma once

namespace lumora {

/// The switch between 3D rendering and 2D drawing.
///
/// While the world is rendered, the GL state of 2D drawing waits on GL's stacks: `OpenGraphics3D`
/// and `EndMax2D` push it and `BeginMax2D` pops it. So the two calls must alternate.
class TZorva2D {
public:
    /// Version 0 only restores that state; 1 also sets GL up for drawing in pixels. With any other
    /// version both calls do nothing.
    static void BeginMax2D(int version = 1);
    static void EndMax2D(int version = 1);
};

}  // namespace lumora
