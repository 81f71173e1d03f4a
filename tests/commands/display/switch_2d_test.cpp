#include <gmock/gmock.h>

#include <cstdint>
#include <memory>

#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

int GlInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

/// A foggy scene that leans on every state the switch touches.
class Switch2D : public CommandTest {
protected:
    Switch2D() : CommandTest(160, 120) {
        AmbientLight(40, 40, 40);
        CameraClsColor(camera, 0, 0, 60);
        CameraFogMode(camera, 1);
        CameraFogRange(camera, 1, 20);
        RotateEntity(CreateLight(), 30, 20, 0);
        LightColor(CreateLight(2), 90, 0, 0);

        const std::uint8_t texels[] = {255, 255, 0, 255, 0, 255, 255, 255};
        const auto texture = CreateTexture(2, 1);
        BufferToTex(texture, texels);
        EntityTexture(AddCube(-3), texture);
        EntityShininess(AddCube(0), 1);
        const auto glow = AddCube(3);
        EntityFX(glow, 1 + 2);
        EntityBlend(glow, 3);
        EntityAlpha(glow, 0.5f);
    }

    static std::shared_ptr<TMesh> AddCube(float x) {
        const auto cube = CreateCube();
        PositionEntity(cube, x, 0, 6);
        RotateEntity(cube, 25, 35, 0);
        return cube;
    }

    static Frame DrawFrame(int version) {
        RenderWorld();
        BeginMax2D(version);
        SetBlend(BlendMode::kAlpha);
        SetColor(0, 255, 0);
        DrawRect(0, 0, 20, 10);
        DrawText("Lumora", 30, 0);
        EndMax2D(version);
        return ReadFrame();
    }
};

TEST_F(Switch2D, AStillSceneLooksTheSameAfterAHundredFrames) {
    const Frame first = DrawFrame(1);
    EXPECT_THAT(first.At(10, 5), IsColor(0, 255, 0));
    EXPECT_THAT(first.At(80, 60), testing::Not(IsColor(0, 0, 60)));
    for (int frame = 1; frame < 100; ++frame) {
        Flip(0);
        ASSERT_EQ(DrawFrame(frame % 2), first) << "frame " << frame;
        ASSERT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
    EXPECT_EQ(GlInteger(GL_ATTRIB_STACK_DEPTH), 1);
    EXPECT_EQ(GlInteger(GL_TEXTURE_STACK_DEPTH), 2);
}

TEST_F(Switch2D, WireframeLastsBeyondTheFrame) {
    const Frame solid = DrawFrame(1);
    Wireframe(1);
    const Frame wires = DrawFrame(1);
    EXPECT_NE(wires, solid);
    EXPECT_EQ(DrawFrame(1), wires);
}

TEST_F(Switch2D, PlainGlDrawsInPixelsAndLeavesNoTrace) {
    const Frame scene = RenderFrame();
    BeginMax2D();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glColor3f(1, 0, 0);
    glRecti(0, 0, 10, 5);
    EndMax2D();
    EXPECT_THAT(ReadPixel(9, 4), IsColor(255, 0, 60));
    EXPECT_THAT(ReadPixel(10, 5), IsColor(0, 0, 60));
    EXPECT_EQ(RenderFrame(), scene);
}

TEST_F(Switch2D, TheLayersStartSavesThe2DStateAndSetsThe3DState) {
    BeginMax2D();
    glDepthMask(GL_FALSE);
    const GLfloat dark[] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, dark);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    TGlobal3D::GraphicsInit();
    EXPECT_EQ(GlInteger(GL_DEPTH_WRITEMASK), GL_TRUE);
    EXPECT_EQ(GlInteger(GL_LIGHT_MODEL_TWO_SIDE), GL_FALSE);
    EXPECT_EQ(GlInteger(GL_DEPTH_FUNC), GL_LEQUAL);
    EXPECT_TRUE(glIsEnabled(GL_BLEND) && glIsEnabled(GL_COLOR_ARRAY) && glIsEnabled(GL_NORMALIZE));
    GLfloat ambient[4] = {};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient);
    EXPECT_THAT(ambient, testing::ElementsAre(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(GlInteger(GL_ATTRIB_STACK_DEPTH), 1);

    BeginMax2D(0);  // The 2D state comes back as it was.
    EXPECT_EQ(GlInteger(GL_DEPTH_WRITEMASK), GL_FALSE);
    EXPECT_EQ(GlInteger(GL_LIGHT_MODEL_TWO_SIDE), GL_TRUE);
    EndMax2D();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Switch2D, OtherVersionsDoNothing) {
    BeginMax2D(2);
    EXPECT_EQ(GlInteger(GL_ATTRIB_STACK_DEPTH), 1);
    EndMax2D(-1);
    EXPECT_EQ(GlInteger(GL_ATTRIB_STACK_DEPTH), 1);
}

}  // namespace
}  // namespace lumora::test
