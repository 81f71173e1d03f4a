#pragma once

#include <array>

namespace lumora::platform {

/// For its lifetime, puts GL into a plain state for drawing in pixels from the top left corner:
/// no program, buffer, client array, texture, test or blending is in use, and texture unit 0 is
/// active. It assumes nothing about the state it finds, and restores all of it.
class ScopedGlState {
public:
    ScopedGlState(int width, int height);
    ScopedGlState(const ScopedGlState&) = delete;
    ScopedGlState& operator=(const ScopedGlState&) = delete;
    ~ScopedGlState();

private:
    using GlMatrix = std::array<float, 16>;

    int program_ = 0;
    /// Copied rather than pushed: the matrix stacks may be only two deep, and the engine keeps an
    /// entry on each of them.
    std::array<GlMatrix, 3> matrices_{};
};

}  // namespace lumora::platform
