#include <random>
#include <set>
#include <vector>

#include "engine/core/render/anti_alias.h"
#include "tests/engine/scene_test.h"

namespace lumora::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using CameraPassTest = SceneTest;

std::vector<Mesh*> Listed() {
    std::vector<Mesh*> meshes;
    for (Mesh* mesh : Camera::render_list) meshes.push_back(mesh);
    return meshes;
}

Mesh* With(Mesh* mesh, int order, float alpha = 1) {
    mesh->EntityOrder(order);
    mesh->EntityAlpha(alpha);
    return mesh;
}

TEST_F(CameraPassTest, ListsByOrderThenOpaqueThenFarToNear) {
    Mesh* const m[] = {With(AddQuad({}, 2), 1, 0.5f),
                       With(AddQuad({}, 3), 0, 0.5f),
                       With(AddQuad({}, 5), 0, 0.5f),
                       With(AddQuad(), -2),
                       With(AddQuad(), 0),
                       With(AddQuad(), -1),
                       With(AddQuad({}, 3), 0, 0.5f),
                       With(AddQuad(), 1),
                       With(AddQuad(), -1),
                       With(AddQuad(), 0),
                       With(AddQuad(), 7)};
    RenderWorld();
    EXPECT_THAT(Listed(),
                ElementsAre(m[10], m[7], m[0], m[9], m[4], m[2], m[1], m[6], m[5], m[8], m[3]));
}

TEST_F(CameraPassTest, AddingOneByOneGivesThePassesOrder) {
    std::mt19937 random(1);
    std::vector<Mesh*> meshes;
    for (int i = 0; i < 200; ++i) {
        const int order = random() % 2 ? 0 : static_cast<int>(random() % 5) - 2;
        Mesh* quad = AddQuad({}, static_cast<float>(2 + random() % 6));
        meshes.push_back(With(quad, order, random() % 2 ? 1 : 0.5f));
    }
    RenderWorld();
    const std::vector<Mesh*> sorted = Listed();
    Camera::render_list.Clear();
    for (Mesh* mesh : meshes) Camera::UpdateEntityRender(*mesh, *camera);
    EXPECT_EQ(Listed(), sorted);
}

TEST_F(CameraPassTest, DepthTransparencyAndOrderInThePicture) {
    With(AddQuad({200, 0, 0}, 2), 0, 0.5f);
    With(AddQuad({0, 200, 0}, 3), 0, 0.5f);
    Mesh* behind = AddQuad({255, 255, 255}, 5);
    AddQuad({0, 0, 200}, 4);
    With(AddQuad({9, 9, 9}, 1.5f), 1);
    EXPECT_THAT(RenderMiddle(), IsColor(100, 50, 50));
    behind->EntityOrder(-1);
    EXPECT_THAT(RenderMiddle(), IsColor(255, 255, 255));
}

TEST_F(CameraPassTest, CountsOnlyWhatItDraws) {
    Mesh* cube = Mesh::CreateCube(AddQuad());
    Mesh* hidden = AddQuad({}, 7);
    hidden->HideEntity();
    Mesh* below_hidden = Mesh::CreateCube(hidden);
    With(AddQuad(), 0, 0);
    AddQuad({}, -5);
    RenderWorld();
    EXPECT_EQ(Camera::SurfsRendered(), 2);
    EXPECT_EQ(Camera::TrisRendered(), 14);
    EXPECT_EQ(Camera::VertsRendered(), 28);
    EXPECT_EQ(hidden->prev_z, 7);
    EXPECT_EQ(below_hidden->prev_z, 0);

    cube->FreeEntity();
    EXPECT_EQ(Camera::TrisRendered(), 2);
}

TEST_F(CameraPassTest, CamerasDrawTheirViewportsLargestOrderFirst) {
    camera->CameraClsColor(200, 0, 0);
    camera->CameraViewport(0, 0, 16, 8);
    Camera* whole = Camera::CreateCamera();
    whole->CameraClsColor(0, 200, 0);
    whole->EntityOrder(5);
    Camera::CreateCamera()->CameraClsMode(0, 1);
    Camera* hidden = Camera::CreateCamera();
    hidden->HideEntity();

    const Frame frame = RenderFrame();
    EXPECT_THAT(frame.At(15, 7), IsColor(200, 0, 0));
    EXPECT_EQ(frame.Count(IsColor(0, 200, 0)), kSize * kSize - 16 * 8);
    EXPECT_EQ(Global3D::camera_in_use.get(), hidden);
}

TEST_F(CameraPassTest, OrthographicViewIgnoresDistance) {
    AddQuad({255, 255, 255}, 50);
    camera->CameraProjMode(Bits(Projection::kOrthographic));
    camera->CameraZoom(0.25f);
    EXPECT_EQ(RenderFrame().Count(IsColor(255, 255, 255)), 16 * 16);
}

TEST_F(CameraPassTest, AntiAliasingShadesEdgesInEveryViewport) {
    AddQuad()->RotateEntity(0, 0, 10);
    Camera::CreateCamera()->CameraViewport(0, 0, 1, 1);
    const auto shades = [] {
        const Frame frame = RenderFrame();
        EXPECT_THAT(frame.At(kMiddle, kMiddle), IsColor(255, 255, 255));
        EXPECT_THAT(frame.At(4, 4), IsColor(0, 0, 0));
        std::set<int> reds;
        for (const Color pixel : frame.pixels) reds.insert(pixel.red);
        return static_cast<int>(reds.size());
    };
    for (const int level : {2, 3, 4, 5, 6, 8, 9, 12, 16}) {
        AntiAlias(level);
        EXPECT_EQ(shades(), level + 1);
    }
    for (const int off : {0, -2}) {
        AntiAlias(off);
        EXPECT_EQ(shades(), 2) << off;
    }
}

TEST_F(CameraPassTest, AntiAliasingOffKeepsThePassCountOnlyForLevelZero) {
    struct Case {
        int level;
        bool on;
        int passes;
    };
    // Each row follows the one above it.
    for (const auto& [level, on, passes] : {Case{16, true, 16},
                                            {1, true, 2},
                                            {0, false, 2},
                                            {0, false, 2},
                                            {4, true, 4},
                                            {7, false, 0},
                                            {0, false, 0},
                                            {3, true, 3},
                                            {17, false, 0},
                                            {9, true, 9},
                                            {-2, false, 0}}) {
        AntiAlias(level);
        EXPECT_EQ(AntiAliasing(), on) << level;
        EXPECT_EQ(AntiAliasPasses(), passes) << level;
    }
    AntiAlias(4);
    AntiAlias(0);
    EXPECT_EQ(CurrentJitter().x, 0);
    EXPECT_EQ(CurrentJitter().y, 0);
}

}  // namespace
}  // namespace lumora::test
