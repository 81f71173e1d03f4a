#include <gmock/gmock.h>

#include <array>

#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/geometry/shader/shader.h"
#include "engine/geometry/texture/texture_flags.h"
#include "tests/engine/scene_test.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using GraphicsInit = SceneTest;

/// Leaves GL and the world switches as unlike their starting state as it can.
void Disturb() {
    for (const GLenum capability :
         {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE}) {
        glDisable(capability);
    }
    for (const GLenum array : {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY}) {
        glDisableClientState(array);
    }
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_FALSE);
    glAlphaFunc(GL_LESS, 0.1f);
    const float dim[] = {0.1f, 0.2f, 0.3f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, dim);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);

    Global3D::AmbientLight(10, 20, 30);
    Global3D::Shadows_enabled = 1;
    Global3D::fog_enabled = 1;
    Global3D::alpha_enable = 1;
    Global3D::blend_mode = 3;
    Global3D::fx1 = 0;
    Global3D::fx2 = 1;
}

TEST_F(GraphicsInit, SetsTheStateThatTheRenderersStartFrom) {
    Disturb();
    GraphicsInit3D();

    for (const GLenum capability :
         {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE,
          GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY}) {
        EXPECT_TRUE(glIsEnabled(capability)) << capability;
    }
    const auto integer = [](GLenum name) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        return value;
    };
    EXPECT_EQ(integer(GL_DEPTH_FUNC), GL_LEQUAL);
    EXPECT_EQ(integer(GL_DEPTH_WRITEMASK), GL_TRUE);
    EXPECT_EQ(integer(GL_ALPHA_TEST_FUNC), GL_GEQUAL);
    EXPECT_EQ(integer(GL_PERSPECTIVE_CORRECTION_HINT), GL_NICEST);
    EXPECT_EQ(integer(GL_LIGHT_MODEL_TWO_SIDE), GL_FALSE);
    float alpha_reference = 0;
    glGetFloatv(GL_ALPHA_TEST_REF, &alpha_reference);
    EXPECT_FLOAT_EQ(alpha_reference, 0.5f);
    std::array<float, 4> ambient{};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
    EXPECT_THAT(ambient, ElementsAre(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    EXPECT_THAT(
        (std::array{Global3D::ambient_red, Global3D::ambient_green, Global3D::ambient_blue}),
        ElementsAre(0.5f, 0.5f, 0.5f));
    EXPECT_THAT(
        (std::array{Global3D::Shadows_enabled, Global3D::fog_enabled, Global3D::alpha_enable,
                    Global3D::blend_mode, Global3D::fx1, Global3D::fx2}),
        ElementsAre(0, 0, -1, -1, -1, -1));
    EXPECT_EQ(Global3D::ambient_shader, nullptr);
    EXPECT_EQ(Global3D::vbo_enabled, 1);  // The driver is newer than GL 1.5.
}

TEST_F(GraphicsInit, TexturesAreColouredAndMipmappedWhateverTheyAskFor) {
    const TempFolder folder;
    const Texture* const texture =
        Texture::LoadTexture(folder.Write("plain.tga", MakeTgaFile(NumberedCells(1, 1, 4))), 0);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->flags, Bits(TextureFlag::kColor, TextureFlag::kMipmapped));
}

}  // namespace
}  // namespace lumora::test
