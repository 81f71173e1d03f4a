#pragma once

#include "engine/core/render/material_description.h"

namespace lumora::engine {

/// What a full-screen quad is drawn with, beyond the GL state that the caller has set (blending,
/// depth, stencil, colour mask, a shader).
struct FullScreenQuad {
    Rgba color = {1, 1, 1, 1};  ///< Exactly this, unlit.
    /// Gives unit 0 texture coordinates from (0, 0) at the bottom left to (1, 1) at the top right.
    bool textured = false;
};

/// Covers the viewport with one quad, whatever matrices, arrays, buffers, lights, fog or alpha
/// test the last draw left. Projection and model-view are reset for it; only the quad's own
/// position (and texture-coordinate) arrays are enabled, and no array buffer is bound. Afterwards
/// everything is as before, except that the normal array is enabled and the array state that the
/// draw cache remembers is forgotten. The world's four GL state caches stay true.
void DrawFullScreenQuad(const FullScreenQuad& quad);

}  // namespace lumora::engine
