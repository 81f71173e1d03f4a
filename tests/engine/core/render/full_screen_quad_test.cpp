#include <array>

#include "engine/core/gl/gl.h"
#include "engine/core/render/full_screen_quad.h"
#include "engine/core/render/state_cache.h"
#include "engine/core/scene/light.h"
#include "tests/engine/scene_test.h"

namespace lumora::test {
namespace {

using namespace engine;
using FullScreenQuadTest = SceneTest;

Matrix Current(GLenum which) {
    Matrix matrix;
    glGetFloatv(which, matrix.data());
    return matrix;
}

TEST_F(FullScreenQuadTest, CoversTheViewportInExactlyItsColorWhateverTheLastDrawLeft) {
    // What a last surface may leave: a far-off projection, arrays that point at nothing, a bound
    // buffer, fog, the alpha test, lighting with a dim ambient light and vertex colours.
    camera->CameraRange(50, 60);
    camera->CameraZoom(8);
    RenderWorld();
    static const std::array<float, 3> one_normal = {0, 0, 1};
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, 0, one_normal.data());
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, 0, one_normal.data());
    glClientActiveTexture(GL_TEXTURE1);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, one_normal.data());
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnable(GL_FOG);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    const std::array<float, 4> dim = {0.1f, 0.1f, 0.1f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, dim.data());
    glMatrixMode(GL_TEXTURE);  // The quad must not care which stack is selected.
    const Matrix projection = Current(GL_PROJECTION_MATRIX);
    const Matrix view = Current(GL_MODELVIEW_MATRIX);
    Global3D::fx1 = 0;
    Global3D::fx2 = 1;

    DrawFullScreenQuad({.color = {0.8f, 0.4f, 0.2f, 0.1f}});
    EXPECT_EQ(ReadFrame().Count(IsColor(204, 102, 51)), kSize * kSize);

    GLint mode = 0, bound = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    EXPECT_EQ(mode, GL_TEXTURE);
    EXPECT_EQ(bound, static_cast<GLint>(buffer));
    EXPECT_EQ(Current(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(Current(GL_MODELVIEW_MATRIX), view);
    for (const GLenum capability : {GL_FOG, GL_ALPHA_TEST, GL_LIGHTING, GL_COLOR_MATERIAL}) {
        EXPECT_TRUE(glIsEnabled(capability)) << capability;
    }
    EXPECT_TRUE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_EQ(Global3D::fx1, 0);
    EXPECT_EQ(Global3D::fx2, 1);

    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
    glClientActiveTexture(GL_TEXTURE1);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glClientActiveTexture(GL_TEXTURE0);
    glMatrixMode(GL_MODELVIEW);
    state_cache::Forget();
}

TEST_F(FullScreenQuadTest, ShowsATextureOnUnitZeroAsARenderedPictureStandsInIt) {
    // Red in the texels at t = 0, which is the bottom of a picture rendered into a texture.
    Texture* texture = MakeTexture({{255, 0, 0}, {0, 0, 255}}, 1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    DrawFullScreenQuad({.textured = true});
    glDisable(GL_TEXTURE_2D);
    const Frame frame = ReadFrame();
    EXPECT_THAT(frame.At(kMiddle, 0), IsColor(0, 0, 255));
    EXPECT_THAT(frame.At(kMiddle, kSize - 1), IsColor(255, 0, 0));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
}

}  // namespace
}  // namespace lumora::test
