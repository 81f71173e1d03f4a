#pragma once

namespace lumora::engine {

class Camera;

/// Sets the GL state that the engine relies on and resets the world's switches. Call it once the
/// context has begun (`gl::BeginContext`).
void GraphicsInit3D();

/// Draws one frame from every shown camera into the current draw buffer. Swaps nothing. Called
/// from a callback, does nothing; what callbacks free dies when it ends (`Callout`).
void RenderWorld();

/// True when `first` is drawn before `second`: the larger `order` goes first.
bool CompareCameraOrder(const Camera& first, const Camera& second);

}  // namespace lumora::engine
