#include "engine/core/gl/gl.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using ShadowCommandTest = CommandTest;

/// A white floor behind a box, and a light to the side of the camera.
struct ShadowScene {
    ShadowScene() {
        PositionEntity(floor, 0, 0, 10);
        ScaleEntity(floor, 20, 20, 1);
        EntityFX(floor, 1);
        PositionEntity(box, 0, 0, 5);
        EntityFX(box, 1);
        PositionEntity(light, 4, 0, 0);
    }

    static int Shadowed(const Frame& frame, Color shadow = {128, 128, 128}) {
        return frame.Count(IsColor(shadow));
    }

    std::shared_ptr<TMesh> floor = CreateQuad();
    std::shared_ptr<TMesh> box = CreateCube();
    std::shared_ptr<TLight> light = CreateLight(2);
};

TEST_F(ShadowCommandTest, ACasterDarkensUntilItIsFreed) {
    const ShadowScene scene;
    EXPECT_EQ(*TShadowObject::VolumeLength, 1000);
    EXPECT_EQ(*TShadowObject::ShadowAlpha, 0.5f);
    const int entities = TEntity::entity_list.size();
    const auto shadow = CreateShadow(scene.box);
    EXPECT_EQ(*TGlobal3D::Shadows_enabled, 1);
    EXPECT_EQ(TEntity::entity_list.size(), entities + 1);  // The volume mesh.
    EXPECT_EQ(TShadowObject::shadow_list.Snapshot(), std::vector{shadow});
    EXPECT_EQ(TShadowObject::shad_map.ValueForKey(shadow->instance), shadow);
    EXPECT_EQ(shadow->Parent, scene.box);
    EXPECT_EQ(*shadow->cnt_tris, 11);
    EXPECT_GT(ShadowScene::Shadowed(RenderFrame()), 200);
    EXPECT_EQ(*shadow->Render, 1);

    ShadowColor(255, 0, 0, 255);
    EXPECT_GT(ShadowScene::Shadowed(RenderFrame(), {255, 0, 0}), 200);

    const std::shared_ptr<TMesh> volume = shadow->ShadowMesh;
    ASSERT_TRUE(volume);
    FreeShadow(shadow);
    FreeShadow(shadow);
    EXPECT_FALSE(shadow->exists || volume->exists);
    EXPECT_EQ(*TGlobal3D::Shadows_enabled, 0);
    EXPECT_EQ(TEntity::entity_list.size(), entities);
    EXPECT_EQ(TShadowObject::shadow_list_id, 0);
    EXPECT_EQ(ShadowScene::Shadowed(RenderFrame(), {255, 0, 0}), 0);
}

TEST_F(ShadowCommandTest, AStaticCasterIsWorkedOutAgainOnlyWhenReset) {
    const ShadowScene scene;
    const auto shadow = CreateShadow(scene.box, 1);
    const int shadowed = ShadowScene::Shadowed(RenderFrame());
    PositionEntity(scene.light, 2, 0, 0);  // A shadow farther to the left.
    EXPECT_EQ(ShadowScene::Shadowed(RenderFrame()), shadowed);
    ResetShadow(shadow);
    EXPECT_EQ(*shadow->VCreated, 0);
    EXPECT_LT(ShadowScene::Shadowed(RenderFrame()), shadowed);
    EXPECT_EQ(*shadow->VCreated, 1);
}

TEST_F(ShadowCommandTest, CastersLeaveTheListWithTheirMeshes) {
    const ShadowScene scene;
    const auto other = CreateCube();
    const auto first = CreateShadow(scene.box);
    const auto second = CreateShadow(other);
    EXPECT_EQ(TShadowObject::shadow_list_id, 2);

    FreeEntity(other);
    EXPECT_EQ(TShadowObject::shadow_list.Snapshot(), std::vector{first});
    EXPECT_EQ(TShadowObject::shadow_list_id, 1);
    EXPECT_EQ(second->Parent, nullptr);
    FreeShadow(second);
    EXPECT_FALSE(second->exists);

    // Taken out, the caster keeps its wrapper and can still be freed, once.
    first->RemoveShadowfromMesh(scene.box);
    EXPECT_TRUE(TShadowObject::shadow_list.empty());
    EXPECT_EQ(ShadowScene::Shadowed(RenderFrame()), 0);
    EXPECT_EQ(first->exists, 1);
    FreeShadow(first);
    EXPECT_EQ(TShadowObject::shad_map.size(), 0);

    EXPECT_EQ(CreateShadow(nullptr), nullptr);
    TShadowObject::Update(nullptr);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(ShadowCommandTest, AStencilMasksWhatFollows) {
    const auto floor = CreateQuad();
    PositionEntity(floor, 0, 0, 2);
    ScaleEntity(floor, 4, 4, 1);
    const auto mask = CreateQuad();
    PositionEntity(mask, 0, 0, 2);
    ScaleEntity(mask, 0.5f, 4, 1);  // The middle quarter of the columns.
    const auto stencil = CreateStencil();
    EXPECT_EQ(TStencil::stencil_map.ValueForKey(stencil->instance), stencil);
    StencilMesh(stencil, mask);
    StencilClsMode(stencil, 0, 0);
    RenderWorld();

    UseStencil(stencil);
    EntityColor(floor, 255, 0, 0);
    const Frame masked = RenderFrame();
    EXPECT_EQ(masked.Count(IsColor(255, 0, 0)), 16 * kSize);
    UseStencil(nullptr);
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 0, 0)), kSize * kSize);

    FreeStencil(stencil);
    FreeStencil(stencil);
    EXPECT_FALSE(stencil->exists);
    UseStencil(stencil);  // Released: changes nothing.
    StencilMesh(stencil, floor);
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 0, 0)), kSize * kSize);
}

TEST_F(ShadowCommandTest, DebugGlobalsListsTheSettingsIndented) {
    const CapturedLog log;
    ShadowColor(255, 0, 0, 51);
    TShadowObject::DebugGlobals(3, 1);
    // The stencil value and the light's place are left by the last shadow pass.
    using testing::StartsWith;
    EXPECT_THAT(log.lines,
                testing::ElementsAre("     ShadowObject: ", "     top_caps: 1", "     parallel: 0",
                                     StartsWith("     midStencilVal: "), "     VolumeLength: 1000",
                                     StartsWith("     light_x: "), StartsWith("     light_y: "),
                                     StartsWith("     light_z: "), "     ShadowRed: 1",
                                     "     ShadowGreen: 0", "     ShadowBlue: 0",
                                     "     ShadowAlpha: 0.2", ""));
}

}  // namespace
}  // namespace lumora::test
