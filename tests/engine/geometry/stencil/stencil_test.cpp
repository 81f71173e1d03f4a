#include "engine/geometry/stencil/stencil.h"
#include "engine/core/gl/gl.h"
#include "tests/engine/scene_test.h"

namespace lumora::test {
namespace {

using namespace engine;

/// A white floor at distance 5 behind everything, and masks drawn from the camera's view.
class StencilPassTest : public SceneTest {
protected:
    StencilPassTest() {
        floor = AddQuad({255, 255, 255}, 5);
        floor->ScaleEntity(10, 10, 1);
        stencil = Stencil::CreateStencil();
        stencil->StencilClsMode(0, 0);
        RenderWorld();  // The view and the floor's depth, for the masks.
    }

    /// A quad mask over the pixels from `first` to `last` of the middle row.
    Mesh* AddMask(int first, int last, int mode, float distance = 2) {
        Mesh* quad = Mesh::CreateQuad();
        const float half = static_cast<float>(last - first + 1) / 2 / kMiddle * distance;
        const float middle =
            (static_cast<float>(first + last + 1) / 2 - kMiddle) / kMiddle * distance;
        quad->PositionEntity(middle, 0, distance);
        quad->ScaleEntity(half, half, 1);
        stencil->StencilMesh(*quad, mode);
        return quad;
    }

    /// A cube through the floor: inside it lie the floor's pixels from 26 to 37 each way.
    Mesh* AddCubeMask(int mode) {
        Mesh* cube = Mesh::CreateCube();
        cube->PositionEntity(0, 0, 5);
        stencil->StencilMesh(*cube, mode);
        return cube;
    }

    /// Which pixels of a row through the middle a red floor reaches after `UseStencil`.
    std::vector<int> Passing() {
        stencil->UseStencil();
        floor->EntityColor(255, 0, 0);
        const Frame frame = RenderFrame();
        floor->EntityColor(255, 255, 255);
        glDisable(GL_STENCIL_TEST);
        std::vector<int> passing;
        for (int x = 0; x < kSize; ++x) {
            if (testing::Value(frame.At(x, kMiddle), IsColor(255, 0, 0))) passing.push_back(x);
        }
        return passing;
    }

    static std::vector<int> Span(int first, int last, std::vector<int> pixels = {}) {
        for (int x = first; x <= last; ++x) pixels.push_back(x);
        return pixels;
    }

    Mesh* floor = nullptr;
    Stencil* stencil = nullptr;
};

TEST_F(StencilPassTest, ClearValueFollowsTheStencilDepth) {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    EXPECT_EQ(Stencil::stencil_clear, (bits - 1) ^ 2);
    if (bits == 8) {
        EXPECT_EQ(Stencil::stencil_clear, 5);
    }
}

TEST_F(StencilPassTest, OneMeshPassesWhereItIsSeen) {
    Mesh* mask = AddMask(10, 29, 1);
    EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(10, 29)));
    EXPECT_FALSE(Global3D::root_ent->child_list.Contains(*mask));
    EXPECT_EQ(Camera::render_list.size(), 1);  // Only the floor.
}

TEST_F(StencilPassTest, CountsAddUpAndTheTestComparesThem) {
    AddMask(10, 29, 1);
    AddMask(20, 39, 1);
    AddMask(36, 50, -1);
    // Counts from the clear value on: 1 on 10-19, 2 on 20-29, 1 on 30-35, 0 on 36-39, -1 on 40-50.
    EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(30, 35, Span(10, 19))));
    stencil->StencilMode(2, Bits(engine::StencilTest::kEqual));
    EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(20, 29)));
    stencil->StencilMode(0, Bits(engine::StencilTest::kNotEqual));
    EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(40, 50, Span(10, 35))));
    stencil->StencilMode(1, Bits(engine::StencilTest::kLessOrEqual));
    EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(10, 35)));
    stencil->StencilMode(0, Bits(engine::StencilTest::kGreaterOrEqual));
    EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(36, 63, Span(0, 9))));
    // An unknown test keeps the first: always, against 1 under the mask 1.
    stencil->StencilMode(0, 4);
    EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(0, 63)));
}

TEST_F(StencilPassTest, OverlappingMasksCountTheirOverlapWhicheverIsNearerOrAddedFirst) {
    for (const bool nearer_first : {true, false}) {
        SCOPED_TRACE(nearer_first);
        stencil = Stencil::CreateStencil();
        stencil->StencilClsMode(0, 0);
        const std::pair<int, float> masks[] = {{10, 2}, {20, 3}};
        for (int index = 0; index < 2; ++index) {
            const auto& [first, distance] = masks[nearer_first ? index : 1 - index];
            AddMask(first, first + 19, 1, distance);
        }
        // Once on 10-19 and 30-39, twice on 20-29.
        EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(30, 39, Span(10, 19))));
        stencil->StencilMode(2, Bits(engine::StencilTest::kEqual));
        EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(20, 29)));
    }
    stencil->UseStencil();
    GLboolean writes_depth = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writes_depth);
    EXPECT_TRUE(writes_depth) << "later drawing would leave no depth";
    glDisable(GL_STENCIL_TEST);
}

TEST_F(StencilPassTest, TwoSidedModesCountWhatLiesInsideAClosedMesh) {
    // Backs then fronts, only where they pass the depth test: the floor inside the cube counts.
    Mesh* cube = AddCubeMask(2);
    cube->EntityFX(Bits(Fx::kTwoSided));
    Mesh::CreateQuad()->EntityFX(Bits(Fx::kTwoSided));  // Leaves culling off at the end of a pass.
    RenderWorld();
    EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(26, 37)));

    Stencil* other = Stencil::CreateStencil();
    other->StencilClsMode(0, 0);
    other->StencilMode(-1, Bits(engine::StencilTest::kEqual));
    Mesh* second = Mesh::CreateCube();
    second->PositionEntity(0, 0, 5);
    other->StencilMesh(*second, -2);
    std::swap(stencil, other);
    EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(26, 37)));
}

TEST_F(StencilPassTest, FillsTheMaskWithItsColorAndTheFarDepth) {
    AddMask(10, 29, 1);
    stencil->StencilClsColor(255, 0, 0);
    const auto middle_row = [] {
        const Frame frame = ReadFrame();
        return std::vector<Color>{frame.At(5, kMiddle), frame.At(15, kMiddle)};
    };

    stencil->StencilClsMode(1, 0);
    stencil->UseStencil();
    EXPECT_THAT(middle_row(), testing::ElementsAre(IsColor(255, 255, 255), IsColor(255, 0, 0)));

    // See-through, also when blending was left on; opaque, also when it was left on.
    glDisable(GL_STENCIL_TEST);
    RenderWorld();
    stencil->StencilAlpha(0.5f);
    stencil->UseStencil();
    EXPECT_THAT(middle_row(), testing::ElementsAre(IsColor(255, 255, 255), IsColor(255, 128, 128)));
    glDisable(GL_STENCIL_TEST);
    RenderWorld();
    stencil->StencilAlpha(1);
    glEnable(GL_BLEND);
    stencil->StencilClsColor(0, 0, 0);
    stencil->UseStencil();
    EXPECT_THAT(middle_row(), testing::ElementsAre(IsColor(255, 255, 255), IsColor(0, 0, 0)));

    // With the far depth in the mask, a quad behind the floor, which is no longer drawn, shows
    // there.
    glDisable(GL_STENCIL_TEST);
    stencil->StencilClsMode(0, 1);
    stencil->UseStencil();
    glDisable(GL_STENCIL_TEST);
    AddQuad({0, 0, 255}, 8)->ScaleEntity(20, 20, 1);
    camera->CameraClsMode(0, 0);
    floor->HideEntity();
    RenderWorld();
    EXPECT_THAT(middle_row(), testing::ElementsAre(IsColor(255, 255, 255), IsColor(0, 0, 255)));
}

TEST_F(StencilPassTest, FreedMeshesLeaveWithTheirModes) {
    Mesh* first = AddMask(10, 29, 1);
    AddMask(20, 39, -1);
    first->FreeEntity();
    EXPECT_EQ(stencil->CountMeshes(), 1);
    EXPECT_THAT(stencil->mode_list, testing::ElementsAre(-1));
    stencil->StencilMode(-1, Bits(engine::StencilTest::kEqual));
    EXPECT_THAT(Passing(), testing::ElementsAreArray(Span(20, 39)));
}

TEST_F(StencilPassTest, AfterThePassAnOrdinarySceneLooksTheSame) {
    Mesh* tinted = AddQuad({255, 255, 255}, 3);
    tinted->EntityFX(Bits(Fx::kVertexColors));
    Surface* surface = tinted->GetSurface(1);
    for (int v = 0; v < surface->CountVertices(); ++v) surface->VertexColor(v, 250, 40, 90);
    AddQuad({40, 200, 90}, 2.5f)->EntityAlpha(0.5f);
    Global3D::AmbientLight(60, 60, 60);
    const Frame plain = RenderFrame();

    AddMask(10, 29, 2);
    stencil->StencilClsMode(1, 1);
    stencil->StencilAlpha(0.5f);
    stencil->UseStencil();
    glDisable(GL_STENCIL_TEST);
    EXPECT_EQ(RenderFrame(), plain);
}

}  // namespace
}  // namespace lumora::test
