#pragma once

#include "engine/core/render/material_description.h"

namespace lumora::engine {

/// What a full-screen quad is drawn with, beyond the GL state that the caller has set (blending,
/// stencil, colour mask, a shader, bound textures).
struct FullScreenQuad {
    Rgba color = {1, 1, 1, 1};  ///< Exactly this, unlit.
    /// Gives unit 0 texture coordinates from (0, 0) at the bottom left to (1, 1) at the top right.
    bool textured = false;
    /// Off, the quad covers whatever the depth buffer holds.
    bool depth_tested = true;
};

/// While it lives, a quad can be drawn over the whole viewport, whatever matrices, arrays, buffers,
/// lights, fog or alpha test the last draw left: projection and model-view are reset for it, only
/// its own position (and texture-coordinate) arrays are enabled, and no array buffer is bound.
/// Afterwards everything is as before, except that the normal array is enabled and the array state
/// that the draw cache remembers is forgotten. The world's four GL state caches stay true.
class FullScreenQuadScope {
public:
    explicit FullScreenQuadScope(const FullScreenQuad& quad);
    ~FullScreenQuadScope();
    FullScreenQuadScope(const FullScreenQuadScope&) = delete;
    FullScreenQuadScope& operator=(const FullScreenQuadScope&) = delete;

    /// Also `glDrawArrays(GL_TRIANGLE_FAN, 0, 4)`, for whoever draws inside the scope.
    void Draw() const;

private:
    int matrix_mode_;
};

/// One quad in a scope of its own.
void DrawFullScreenQuad(const FullScreenQuad& quad);

}  // namespace lumora::engine
