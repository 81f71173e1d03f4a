#include <array>

#include "engine/core/gl/gl.h"
#include "engine/core/scene/light.h"
#include "tests/engine/scene_test.h"

namespace lumora::test {
namespace {

using namespace engine;

class LightingTest : public SceneTest {
protected:
    LightingTest() { Global3D::AmbientLight(0, 0, 0); }

    /// GL lights vertices, so only a small quad has the colour of its middle throughout.
    static Mesh* AddSpeck(Color color = {255, 255, 255}) {
        Mesh* quad = AddQuad(color);
        quad->ScaleEntity(0.06f, 0.06f, 0.06f);
        return quad;
    }

    static Light* AddLight(LightType type) { return Light::CreateLight(static_cast<int>(type)); }
};

TEST_F(LightingTest, AmbientAndDirectionalLightAddUpByTheCosine) {
    AddSpeck({255, 255, 128});
    Global3D::AmbientLight(40, 0, 0);
    Light* light = AddLight(LightType::kDirectional);
    light->LightColor(200, 100, 200);
    light->RotateEntity(0, 60, 0);
    EXPECT_THAT(RenderMiddle(), IsColor(140, 50, 50));

    // The light stays where it is in the world when the camera moves.
    camera->PositionEntity(1, 0, 1);
    camera->RotateEntity(0, 45, 0);
    EXPECT_THAT(RenderMiddle(), IsColor(140, 50, 50));
}

TEST_F(LightingTest, PointLightIsAsStrongAsRangeOverDistance) {
    AddSpeck();
    Light* light = AddLight(LightType::kPoint);
    light->PositionEntity(0, 0, -6);
    light->LightRange(2);
    EXPECT_THAT(RenderMiddle(), IsColor(64, 64, 64));
}

TEST_F(LightingTest, SpotLightFadesOffItsAxisAndEndsAtItsCone) {
    AddSpeck();
    Light* light = AddLight(LightType::kSpot);
    light->PositionEntity(0, 0, -98);
    light->LightRange(100);
    light->RotateEntity(0, 20, 0);
    light->LightConeAngles(0, 50);
    EXPECT_THAT(RenderMiddle(), IsColor(137, 137, 137));  // cos(20°) to the 10th power
    light->LightConeAngles(0, 30);
    EXPECT_THAT(RenderMiddle(), IsColor(0, 0, 0));
}

TEST_F(LightingTest, SpecularLevelComesFromBothBrushes) {
    Mesh* quad = AddSpeck({0, 0, 0});
    AddLight(LightType::kDirectional);
    const struct {
        float entity, surface;
        int level;
    } cases[] = {{0, 0, 0}, {0.5f, 0, 128}, {0, 0.5f, 64}, {0.8f, 0.5f, 102}};
    for (const auto& [entity, surface, level] : cases) {
        quad->EntityShininess(entity);
        quad->GetSurface(1)->brush.shine = surface;
        EXPECT_THAT(RenderMiddle(), IsColor(level, level, level));
    }
}

TEST_F(LightingTest, LightInheritsNothingFromAFreedOne) {
    AddSpeck();
    Light* spot = AddLight(LightType::kSpot);
    spot->LightConeAngles(0, 1);
    spot->LightRange(0.1f);
    AddLight(LightType::kDirectional)->LightColor(0, 100, 0);
    RenderWorld();
    spot->FreeEntity();
    EXPECT_THAT(RenderMiddle(), IsColor(0, 100, 0));
}

TEST_F(LightingTest, ANewLightTakesItsGlLightAtOnceAndAFreedOneLeavesThemOff) {
    const auto parameter = [](GLenum light, GLenum name) {
        std::array<float, 4> values{};
        glGetLightfv(light, name, values.data());
        return values;
    };
    AddLight(LightType::kDirectional);
    Light* const spot = AddLight(LightType::kSpot);
    Light* const copy = static_cast<Light*>(spot->CopyEntity());
    for (const GLenum light : {GL_LIGHT1, GL_LIGHT2}) {
        SCOPED_TRACE(light);
        EXPECT_TRUE(glIsEnabled(light));
        EXPECT_THAT(parameter(light, GL_SPECULAR), testing::ElementsAre(1, 1, 1, 1));
        EXPECT_EQ(parameter(light, GL_CONSTANT_ATTENUATION)[0], 0);
        EXPECT_EQ(parameter(light, GL_SPOT_EXPONENT)[0], 10);
    }
    EXPECT_FALSE(glIsEnabled(GL_LIGHT3));

    copy->FreeEntity();
    for (const GLenum light : {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2}) EXPECT_FALSE(glIsEnabled(light));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LightingTest, OnlyShownLightsComeBackAfterAFullBrightMesh) {
    AddSpeck();
    AddQuad({9, 9, 9}, 5)->EntityFX(Bits(Fx::kFullBright));  // The newer is drawn first.
    Pivot* hidden = Pivot::CreatePivot();
    hidden->HideEntity();
    Light::CreateLight(1, hidden)->LightColor(100, 0, 0);
    Light* off = Light::CreateLight();
    off->LightColor(0, 100, 0);
    off->HideEntity();
    Light::CreateLight()->LightColor(0, 0, 100);

    EXPECT_THAT(RenderMiddle(), IsColor(100, 0, 100));
    EXPECT_THAT(RenderFrame().At(kMiddle + 4, kMiddle), IsColor(9, 9, 9));
}

TEST_F(LightingTest, ThereAreNeverMoreThanEightLights) {
    Light::max_lights = 20;
    Light* parent = Light::CreateLight(-3);
    parent->LightRange(50);
    Pivot::CreatePivot(Light::CreateLight(1, parent));
    while (Light::light_list.size() < 7) Light::CreateLight();

    const auto* copy = static_cast<Light*>(parent->CopyEntity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->CountAllChildren(), 0);
    EXPECT_EQ(copy->light_type, 3);
    EXPECT_EQ(copy->cast_shadow, 0);
    EXPECT_FLOAT_EQ(copy->Range, 0.02f);
    EXPECT_EQ(Light::CreateLight(), nullptr);
    EXPECT_EQ(parent->CopyEntity(), nullptr);
    RenderWorld();

    parent->FreeEntity();
    EXPECT_EQ(Light::light_list.size(), 6);
    // Until the next update gives the lights left their GL lights afresh.
    for (const int light : Light::gl_light) EXPECT_FALSE(glIsEnabled(light)) << light;
}

TEST_F(LightingTest, FogIsLinearInDistanceAndBelongsToItsCamera) {
    Mesh* quad = AddSpeck({200, 0, 0});
    quad->EntityFX(Bits(Fx::kFullBright));
    camera->CameraFogMode(1);
    camera->CameraFogColor(0, 0, 200);
    camera->CameraFogRange(1, 5);
    EXPECT_THAT(RenderMiddle(), IsColor(150, 0, 50));

    quad->EntityFX(Bits(Fx::kFullBright, Fx::kNoFog));
    EXPECT_THAT(RenderMiddle(), IsColor(200, 0, 0));

    quad->EntityFX(Bits(Fx::kFullBright));
    Camera::CreateCamera();
    EXPECT_THAT(RenderMiddle(), IsColor(200, 0, 0));
}

}  // namespace
}  // namespace lumora::test
