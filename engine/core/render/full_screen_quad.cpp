#include "engine/core/render/full_screen_quad.h"

#include <array>

#include "engine/core/gl/gl.h"
#include "engine/core/render/state_cache.h"

namespace lumora::engine {
namespace {

constexpr int kCorners = 4;

// Top left, bottom left, bottom right, top right: front-facing under `glOrtho(0, 1, 1, 0, ...)`.
constexpr auto kPositions = std::to_array<float>({0, 0, 0, 1, 1, 1, 1, 0});
constexpr auto kTexCoords = std::to_array<float>({0, 1, 0, 0, 1, 0, 1, 1});

void PushIdentity(GLenum matrix) {
    glMatrixMode(matrix);
    glPushMatrix();
    glLoadIdentity();
}

void Pop(GLenum matrix) {
    glMatrixMode(matrix);
    glPopMatrix();
}

/// Leaves only the quad's arrays enabled, on unit 0 for the texture coordinates.
void SetQuadArrays(bool textured) {
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_COORDS, &units);
    for (GLint unit = 0; unit < units; ++unit) {
        glClientActiveTexture(GL_TEXTURE0 + unit);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    glClientActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, kPositions.data());
    if (textured) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, kTexCoords.data());
    }
}

}  // namespace

FullScreenQuadScope::FullScreenQuadScope(const FullScreenQuad& quad) {
    // The enables, the current colour and the arrays come back as they were.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    GLint matrix_mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrix_mode);
    matrix_mode_ = matrix_mode;

    PushIdentity(GL_PROJECTION);
    PushIdentity(GL_MODELVIEW);
    glOrtho(0, 1, 1, 0, 0, 1);

    for (const GLenum capability :
         {GL_LIGHTING, GL_FOG, GL_ALPHA_TEST, GL_CULL_FACE, GL_COLOR_MATERIAL}) {
        glDisable(capability);
    }
    if (!quad.depth_tested) glDisable(GL_DEPTH_TEST);
    if (!quad.textured) glDisable(GL_TEXTURE_2D);
    glColor4f(quad.color[0], quad.color[1], quad.color[2], quad.color[3]);
    SetQuadArrays(quad.textured);
}

FullScreenQuadScope::~FullScreenQuadScope() {
    Pop(GL_PROJECTION);
    Pop(GL_MODELVIEW);
    glMatrixMode(static_cast<GLenum>(matrix_mode_));
    glPopClientAttrib();
    glPopAttrib();
    glEnableClientState(GL_NORMAL_ARRAY);
    state_cache::ForgetArrays();
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): only a scope draws the quad.
void FullScreenQuadScope::Draw() const { glDrawArrays(GL_TRIANGLE_FAN, 0, kCorners); }

void DrawFullScreenQuad(const FullScreenQuad& quad) { FullScreenQuadScope(quad).Draw(); }

}  // namespace lumora::engine
