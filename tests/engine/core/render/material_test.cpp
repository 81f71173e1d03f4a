#include <memory>

#include "tests/engine/scene_test.h"

namespace lumora::test {
namespace {

using namespace engine;
using MaterialTest = SceneTest;

TEST_F(MaterialTest, BlendModes) {
    camera->CameraClsColor(100, 100, 200);
    Mesh* quad = AddQuad({200, 51, 0});
    Brush& surface = quad->GetSurface(1)->brush;
    surface.gl_blend_src = GL_ONE_MINUS_DST_COLOR;
    surface.gl_blend_dst = GL_ZERO;
    const struct {
        int entity_blend, surface_blend;
        float alpha;
        Color expected;
    } cases[] = {
        {0, 0, 1, {200, 51, 0}}, {0, 0, 0.25f, {125, 88, 150}}, {1, 0, 0.5f, {150, 76, 100}},
        {2, 0, 1, {78, 20, 0}},  {3, 0, 0.5f, {200, 126, 200}}, {0, 3, 1, {255, 151, 200}},
        {2, 3, 1, {78, 20, 0}},  {6, 0, 0.5f, {122, 31, 0}},    {0, 0, 0, {100, 100, 200}},
    };
    for (const auto& [entity_blend, surface_blend, alpha, expected] : cases) {
        quad->brush.blend = entity_blend;
        surface.blend = surface_blend;
        quad->EntityAlpha(alpha);
        EXPECT_THAT(RenderMiddle(), IsColor(expected)) << entity_blend << " over " << surface_blend;
    }
}

TEST_F(MaterialTest, ColoursOfEntityAndSurfaceMultiply) {
    AddQuad({255, 128, 0})->GetSurface(1)->brush.BrushColor(128, 128, 255);
    EXPECT_THAT(RenderMiddle(), IsColor(128, 64, 0));
}

TEST_F(MaterialTest, VertexColoursShadingAndVertexAlpha) {
    camera->CameraClsColor(0, 0, 200);
    Mesh* quad = AddQuad({0, 255, 0});
    Surface& surface = *quad->GetSurface(1);
    for (int vertex = 0; vertex < surface.CountVertices(); ++vertex) {
        surface.VertexColor(vertex, surface.VertexX(vertex) > 0 ? 200 : 0, 0, 0, 0.5f);
    }
    EXPECT_THAT(RenderMiddle(), IsColor(0, 255, 0));

    quad->EntityFX(Bits(Fx::kVertexColors));
    EXPECT_THAT(RenderMiddle(), IsColor(103, 0, 0));
    quad->EntityFX(Bits(Fx::kVertexColors, Fx::kSeeThrough));
    EXPECT_THAT(RenderMiddle(), IsColor(52, 0, 100));
    quad->EntityFX(Bits(Fx::kVertexColors, Fx::kFlatShaded));
    const Frame flat = RenderFrame();
    EXPECT_EQ(flat.Count(IsColor(200, 0, 0)) + flat.Count(IsColor(0, 0, 0)), kMiddle * kMiddle);
}

TEST_F(MaterialTest, BackFacesShowOnlyWhenTwoSided) {
    Mesh* quad = AddQuad();
    quad->RotateEntity(0, 180, 0);
    EXPECT_THAT(RenderMiddle(), IsColor(0, 0, 0));
    quad->GetSurface(1)->brush.BrushFX(Bits(Fx::kTwoSided));
    EXPECT_THAT(RenderMiddle(), IsColor(255, 255, 255));
}

TEST_F(MaterialTest, MeshesThatShareASurfaceBlendOnTheirOwn) {
    Mesh* glass = AddQuad({200, 0, 0});
    Entity* wall = glass->CopyEntity();
    glass->EntityAlpha(0.5f);
    wall->EntityColor(0, 200, 0);
    wall->PositionEntity(0, 0, 3);
    EXPECT_THAT(RenderMiddle(), IsColor(100, 100, 0));
}

TEST_F(MaterialTest, BuffersAndMemoryGiveTheSamePictureAndFollowEdits) {
    Mesh* cone = Mesh::CreateCone(12);
    cone->PositionEntity(0, 0, 3);
    cone->EntityTexture(*MakeTexture({{255, 0, 0}, {0, 255, 0}}, 2));
    RenderWorld();
    cone->ScaleMesh(1, 0.5f, 1);
    cone->GetSurface(1)->AddTriangle(0, 1, 60000);  // Names a vertex that is not there.
    const Frame buffered = RenderFrame();
    EXPECT_TRUE(cone->GetSurface(1)->vbo_id);

    Global3D::vbo_min_tris = 1000;
    EXPECT_EQ(RenderFrame(), buffered);
    EXPECT_FALSE(cone->GetSurface(1)->vbo_id);
    EXPECT_GT(buffered.Count(IsColor(0, 255, 0)), 0);
}

TEST_F(MaterialTest, PoseIsDrawnOnlyWhenItHasEveryVertex) {
    Mesh* quad = AddQuad();
    const std::shared_ptr<Surface> pose = quad->GetSurface(1)->ClonePositions();
    for (float& coordinate : pose->vert_coords) coordinate /= 2;
    quad->anim = quad->anim_render = 1;
    const auto covered = [] { return RenderFrame().Count(IsColor(255, 255, 255)); };

    EXPECT_EQ(covered(), 32 * 32);
    quad->anim_surf_list.push_back(pose);
    EXPECT_EQ(covered(), 16 * 16);
    pose->no_verts = 3;
    EXPECT_EQ(covered(), 32 * 32);
}

TEST_F(MaterialTest, PlainDrawLeavesTheCallersStateAlone) {
    Mesh* quad = AddQuad();
    camera->Update();
    glDisable(GL_LIGHTING);
    glDisableClientState(GL_COLOR_ARRAY);
    glDepthMask(GL_FALSE);
    glColor3ub(10, 20, 30);
    quad->UpdateShadow();

    EXPECT_EQ(ReadFrame().Count(IsColor(10, 20, 30)), 32 * 32);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    GLboolean writes_depth = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writes_depth);
    EXPECT_FALSE(writes_depth);
}

}  // namespace
}  // namespace lumora::test
