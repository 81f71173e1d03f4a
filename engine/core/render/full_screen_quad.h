#pragma once

#include "engine/core/render/material_description.h"

namespace lumora::engine {

/// A stretch of drawing over the whole viewport, in coordinates from (0, 0) at the top left to
/// (1, 1) at the bottom right, with neither lighting nor the depth test.
///
/// While it lives, the projection and the model-view matrix are that square, no array buffer is
/// bound, the only arrays enabled are its own positions and, on unit 0, its texture coordinates,
/// fog, the alpha test and vertex colours are off, and the colour is the one given. Afterwards GL
/// is as the scene left it, with the normal array enabled, and the world's state caches are void.
class FullScreenQuad {
public:
    explicit FullScreenQuad(const Rgba& color);
    ~FullScreenQuad();
    FullScreenQuad(const FullScreenQuad&) = delete;
    FullScreenQuad& operator=(const FullScreenQuad&) = delete;

    /// The square, with texture coordinates from (0, 0) at the bottom left to (1, 1).
    void Draw() const;

private:
    bool fog_was_on_;
};

}  // namespace lumora::engine
