#include "engine/core/render/full_screen_quad.h"

#include "engine/core/gl/gl.h"
#include "engine/core/render/state_cache.h"

namespace lumora::engine {
namespace {

constexpr int kCorners = 4;
constexpr float kCorner[kCorners][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
/// The texture is upright: its row at v = 0 is the bottom of the picture.
constexpr float kTexCoord[kCorners][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};

void PushIdentity(GLenum stack) {
    glMatrixMode(stack);
    glPushMatrix();
    glLoadIdentity();
}

void Pop(GLenum stack) {
    glMatrixMode(stack);
    glPopMatrix();
}

/// Switches off the texture-coordinate arrays of every unit that has them.
void DisableTexCoordArrays() {
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_COORDS, &units);
    for (GLint unit = units - 1; unit >= 0; --unit) {
        glClientActiveTexture(GL_TEXTURE0 + unit);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
}

}  // namespace

FullScreenQuad::FullScreenQuad(const Rgba& color) : fog_was_on_(glIsEnabled(GL_FOG)) {
    PushIdentity(GL_PROJECTION);
    PushIdentity(GL_MODELVIEW);
    glOrtho(0, 1, 1, 0, 0, 1);

    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    DisableTexCoordArrays();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, kCorner);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, kTexCoord);

    for (const GLenum capability :
         {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_ALPHA_TEST, GL_COLOR_MATERIAL}) {
        glDisable(capability);
    }
    glColor4f(color[0], color[1], color[2], color[3]);
}

FullScreenQuad::~FullScreenQuad() {
    glClientActiveTexture(GL_TEXTURE0);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    if (fog_was_on_) glEnable(GL_FOG);
    Pop(GL_PROJECTION);
    Pop(GL_MODELVIEW);
    // The colour array and colour material are off, which the next material finds out for itself.
    state_cache::Forget();
}

void FullScreenQuad::Draw() const { glDrawArrays(GL_TRIANGLE_FAN, 0, kCorners); }

}  // namespace lumora::engine
