#include "platform/draw2d/scoped_gl_state.h"

#include <GL/glew.h>

#include <cstddef>
#include <initializer_list>

namespace lumora::platform {
namespace {

constexpr GLbitfield kChangedAttributes =
    GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT | GL_FOG_BIT | GL_LIGHTING_BIT |
    GL_POLYGON_BIT | GL_SCISSOR_BIT | GL_TEXTURE_BIT | GL_TRANSFORM_BIT | GL_VIEWPORT_BIT;

struct MatrixSlot {
    GLenum mode;
    GLenum query;
};
constexpr std::array<MatrixSlot, 3> kMatrixSlots = {{{GL_TEXTURE, GL_TEXTURE_MATRIX},
                                                     {GL_MODELVIEW, GL_MODELVIEW_MATRIX},
                                                     {GL_PROJECTION, GL_PROJECTION_MATRIX}}};

GLint Query(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void Disable(std::initializer_list<GLenum> features) {
    for (const GLenum feature : features) glDisable(feature);
}

void ResetPipeline() {
    Disable({GL_ALPHA_TEST, GL_BLEND, GL_COLOR_LOGIC_OP, GL_COLOR_MATERIAL, GL_COLOR_SUM,
             GL_CULL_FACE, GL_DEPTH_TEST, GL_DITHER, GL_FOG, GL_LIGHTING, GL_POLYGON_SMOOTH,
             GL_POLYGON_STIPPLE, GL_SCISSOR_TEST, GL_STENCIL_TEST});
    for (GLint plane = Query(GL_MAX_CLIP_PLANES); plane-- > 0;) glDisable(GL_CLIP_PLANE0 + plane);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_FLAT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);
}

void ResetTextureUnits() {
    for (GLint unit = Query(GL_MAX_TEXTURE_UNITS); unit-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glClientActiveTexture(GL_TEXTURE0 + unit);
        Disable({GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_3D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_GEN_S,
                 GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q});
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void ResetArrays() {
    for (const GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY, GL_EDGE_FLAG_ARRAY,
                               GL_FOG_COORD_ARRAY, GL_SECONDARY_COLOR_ARRAY}) {
        glDisableClientState(array);
    }
    if (GLEW_VERSION_1_5) glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (!GLEW_VERSION_2_0) return;
    for (GLint index = Query(GL_MAX_VERTEX_ATTRIBS); index-- > 0;)
        glDisableVertexAttribArray(index);
}

}  // namespace

ScopedGlState::ScopedGlState(int width, int height) {
    glPushAttrib(kChangedAttributes);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (GLEW_VERSION_2_0) program_ = Query(GL_CURRENT_PROGRAM);
    if (program_ != 0) glUseProgram(0);
    ResetPipeline();
    ResetTextureUnits();
    ResetArrays();

    for (std::size_t i = 0; i < kMatrixSlots.size(); ++i) {
        glGetFloatv(kMatrixSlots[i].query, matrices_[i].data());
        glMatrixMode(kMatrixSlots[i].mode);
        glLoadIdentity();
    }
    glMatrixMode(GL_PROJECTION);
    // Top left at the origin, y pointing down.
    glOrtho(0, width, height, 0, -1, 1);  // NOLINT(readability-suspicious-call-argument)
    glViewport(0, 0, width, height);
}

ScopedGlState::~ScopedGlState() {
    for (std::size_t i = 0; i < kMatrixSlots.size(); ++i) {
        glMatrixMode(kMatrixSlots[i].mode);
        glLoadMatrixf(matrices_[i].data());
    }
    if (program_ != 0) glUseProgram(program_);
    glPopClientAttrib();
    glPopAttrib();
}

}  // namespace lumora::platform
