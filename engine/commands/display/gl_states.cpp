#include "engine/commands/display/gl_states.h"

#include <initializer_list>

#include "engine/core/gl/gl.h"

namespace lumora {
namespace {

/// Every attribute group of GL 1.1.
constexpr GLbitfield kAllAttributes = 0xFFFFF;
/// A masked texel is drawn from this alpha on.
constexpr float kMaskThreshold = 0.5f;

constexpr GLenum k3DCapabilities[] = {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE,
                                      GL_SCISSOR_TEST};

/// Leaves the model-view stack selected.
void OnEveryMatrixStack(void (*operation)()) {
    for (const GLenum stack : {GL_COLOR, GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW}) {
        if (stack == GL_COLOR && !GLEW_ARB_imaging) continue;
        glMatrixMode(stack);
        operation();
    }
}

void DisableTextureUnits() {
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    for (GLint unit = units - 1; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        for (const GLenum capability : {GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_GEN_S,
                                        GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R}) {
            glDisable(capability);
        }
    }
}

}  // namespace

void PushGlState() {
    glPushAttrib(kAllAttributes);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    OnEveryMatrixStack([] { glPushMatrix(); });
}

void PopGlState() {
    // First, so that the texture matrix is popped on the unit where it was pushed.
    glPopClientAttrib();
    glPopAttrib();
    OnEveryMatrixStack([] { glPopMatrix(); });
}

void Enable3DCapabilities() {
    for (const GLenum capability : k3DCapabilities) glEnable(capability);
    glEnable(GL_NORMALIZE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
}

void Set3DState() {
    Enable3DCapabilities();
    glDisable(GL_TEXTURE_2D);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glClearDepth(1);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glAlphaFunc(GL_GEQUAL, kMaskThreshold);
}

void Set2DState(int width, int height) {
    for (const GLenum capability : k3DCapabilities) glDisable(capability);
    DisableTextureUnits();
    glEnable(GL_TEXTURE_2D);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Top and bottom are given as height and 0 so that y runs down the screen, as pixels do.
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
}

}  // namespace lumora
