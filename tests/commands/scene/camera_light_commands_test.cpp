#include <gmock/gmock.h>

#include <array>

#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using CameraCommands = CommandTest;
using LightCommands = CommandTest;

TEST_F(CameraCommands, ProjectAndTestAgainstTheView) {
    RenderWorld();
    CameraProject(camera, 5, 5, 10);
    EXPECT_NEAR(ProjectedX(), kSize * 0.75, 0.01);
    EXPECT_NEAR(*TCamera::projected_y, kSize * 0.25, 0.01);

    const auto speck = CreatePivot();
    MeshCullRadius(speck, 0.1f);
    PositionEntity(speck, 0, 0, 1.2f);
    EXPECT_NEAR(camera->EntityInFrustum(speck), 0.3, 0.01);
    EXPECT_EQ(EntityInView(speck, camera), 1);
    PositionEntity(speck, 0, 0, -1);
    EXPECT_EQ(EntityInView(speck, camera), 0);
}

TEST_F(CameraCommands, OnlyListedCamerasRender) {
    const auto second = CreateCamera();
    CameraClsColor(camera, 255, 0, 0);
    CameraClsColor(second, 0, 255, 0);
    EXPECT_EQ(TGlobal3D::camera_in_use, second);
    second->CameraListRemove(TEntity::entity_list);
    EXPECT_THAT(RenderMiddle(), IsColor(0, 255, 0));
    second->CameraListRemove(TCamera::cam_list);
    EXPECT_THAT(RenderMiddle(), IsColor(255, 0, 0));
    second->CameraListAdd(TCamera::cam_list);
    EXPECT_THAT(TCamera::cam_list.Snapshot(), ElementsAre(camera, second));
}

TEST_F(CameraCommands, GlFogFollowsTheWorldSwitchNotTheCameraMode) {
    CameraFogMode(camera, 1);
    CameraFogRange(camera, 2, 30);
    CameraFogColor(camera, 255, 0, 51);

    *TGlobal3D::fog_enabled = 0;
    glEnable(GL_FOG);
    camera->UpdateFog();
    EXPECT_FALSE(glIsEnabled(GL_FOG));

    *TGlobal3D::fog_enabled = 1;
    CameraFogMode(camera, 0);
    camera->UpdateFog();
    EXPECT_TRUE(glIsEnabled(GL_FOG));
    GLint mode = 0;
    glGetIntegerv(GL_FOG_MODE, &mode);
    EXPECT_EQ(mode, GL_LINEAR);
    std::array<float, 2> range{};
    glGetFloatv(GL_FOG_START, range.data());
    glGetFloatv(GL_FOG_END, &range[1]);
    EXPECT_THAT(range, ElementsAre(2, 30));
    std::array<float, 4> color{};
    glGetFloatv(GL_FOG_COLOR, color.data());
    EXPECT_THAT(color, Pointwise(FloatNear(1e-6f), {1.0f, 0.0f, 0.2f, 1.0f}));
}

TEST_F(LightCommands, ThereIsNoNinthLight) {
    std::shared_ptr<TLight> light;
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(light = CreateLight());
    EXPECT_EQ(CreateLight(), nullptr);
    EXPECT_EQ(CopyEntity(light), nullptr);
    EXPECT_EQ(TLight::light_list.size(), 8);
    EXPECT_EQ(*TLight::no_lights, 8);
}

TEST_F(LightCommands, ValuesGoFromGlToTheTablesAndBack) {
    CreateLight();
    const auto spot = CreateLight(3);
    LightColor(spot, 255, 0, 0);
    LightConeAngles(spot, 10, 60);
    RenderWorld();
    TLight::GetLightValues();
    EXPECT_THAT(TLight::diffuse[1], ElementsAre(1, 0, 0, 1));
    EXPECT_EQ(TLight::spotCutoff[1][0], 30);

    TLight::quadraticAtt[1][0] = 0.25f;
    TLight::SetLightValues();
    float attenuation = 0;
    glGetLightfv(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, &attenuation);
    EXPECT_EQ(attenuation, 0.25f);
}

}  // namespace
}  // namespace lumora::test
