#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

using PickCommands = CommandTest;

constexpr int kByPolygons = 2;

TEST_F(PickCommands, CameraPickFindsWhatEveryPixelShows) {
    PositionEntity(camera, 3, 4, -2);
    TurnEntity(camera, 20, 30, 10);
    CameraViewport(camera, 8, 4, 48, 40);
    const auto cube = CreateCube(camera);
    PositionEntity(cube, 1, 0.7f, 5);
    TurnEntity(cube, 30, 20, 0);
    EntityPickMode(cube, kByPolygons);

    const Frame frame = RenderFrame();
    int shown = 0, disagreements = 0;
    for (int y = 4; y < 44; ++y) {
        for (int x = 8; x < 56; ++x) {
            const bool shows_cube = frame.At(x, y).red > 0;
            shown += shows_cube;
            disagreements += shows_cube != (CameraPick(camera, static_cast<float>(x) + 0.5f,
                                                       static_cast<float>(y) + 0.5f) == cube);
        }
    }
    EXPECT_GT(shown, 100);
    EXPECT_LE(disagreements, 1) << "a pixel on the very outline may go either way";
}

TEST_F(PickCommands, ACameraWithoutAPicturePicksNothing) {
    const auto cube = CreateCube();
    PositionEntity(cube, 0, 0, 5);
    EntityPickMode(cube, kByPolygons);
    const auto unused = CreateCamera();
    HideEntity(unused);
    RenderWorld();
    ASSERT_EQ(CameraPick(camera, kSize / 2.0f, kSize / 2.0f), cube);

    EXPECT_EQ(CameraPick(unused, kSize / 2.0f, kSize / 2.0f), nullptr);
    EXPECT_EQ(PickedEntity(), nullptr);
    EXPECT_EQ(PickedTime(), 1);
    CameraViewport(camera, 0, 0, 0, 0);  // Refused: the camera keeps its picture.
    RenderWorld();
    EXPECT_EQ(CameraPick(camera, kSize / 2.0f, kSize / 2.0f), cube);
    EXPECT_EQ(CameraPick(camera, 0, 0), nullptr);
}

TEST_F(PickCommands, ReportThroughCommandsAndFieldsAlike) {
    const auto slope = CreateQuad();
    PositionEntity(slope, 1, 2, 5);
    AlignToVector(slope, -2, -3, 6, 3);
    EntityPickMode(slope, kByPolygons);
    ASSERT_EQ(TPick::Pick(1, 2, 0, 1, 2, 20), slope);

    const std::array expected = {1.0f, 2.0f, 5.0f, 2 / 7.0f, 3 / 7.0f, -6 / 7.0f, 0.25f};
    EXPECT_THAT((std::array{PickedX(), PickedY(), PickedZ(), PickedNX(), PickedNY(), PickedNZ(),
                            PickedTime()}),
                Pointwise(FloatNear(1e-4f), expected));
    EXPECT_THAT((std::array{*TPick::picked_x, *TPick::picked_y, *TPick::picked_z, *TPick::picked_nx,
                            *TPick::picked_ny, *TPick::picked_nz, *TPick::picked_time}),
                Pointwise(FloatNear(1e-4f), expected));
    EXPECT_EQ(PickedTriangle(), 1) << "of two that meet at the point, the later";
    EXPECT_EQ(*TPick::picked_triangle, 1);
    EXPECT_EQ(PickedSurface(), GetSurface(slope, 1));
}

TEST_F(PickCommands, ACopyIsListedAsPickableOnceOrNotAtAll) {
    const auto pickable = CreatePivot();
    EntityPickMode(pickable, kByPolygons);
    const auto plain = CreatePivot();
    const auto copy = CopyEntity(pickable);
    CopyEntity(plain);
    EXPECT_THAT(TPick::ent_list.Snapshot(), ElementsAre(pickable, copy));
}

TEST_F(PickCommands, AnEntityWithoutAWrapperBlocksTheViewButIsReportedAsNull) {
    const auto holder = CreatePivot();
    const auto cube = CreateCube(holder);
    EntityPickMode(cube, kByPolygons);
    PositionEntity(holder, 0, 0, 10);
    PositionEntity(CopyEntity(holder), 0, 0, 5);

    EXPECT_THAT(TPick::ent_list.Snapshot(), ElementsAre(cube));
    EXPECT_EQ(EntityPick(camera, 20), nullptr);
    EXPECT_EQ(PickedSurface(), nullptr);
    EXPECT_FLOAT_EQ(PickedZ(), 4);
    EXPECT_EQ(EntityVisible(camera, cube), 0);
}

TEST_F(PickCommands, SurfaceEditsReachPicksOnceTheMeshIsMarkedChanged) {
    const auto mesh = CreateMesh();
    const auto surface = CreateSurface(mesh);
    for (const auto& [x, y] : {std::pair{-1.0f, -1.0f}, {0.0f, 1.0f}, {1.0f, -1.0f}}) {
        AddVertex(surface, x, y, 5);
    }
    AddTriangle(surface, 0, 1, 2);
    EntityPickMode(mesh, kByPolygons);
    const auto pick_depth = [] { return LinePick(0, 0, 0, 0, 0, 10) ? PickedZ() : -1.0f; };
    ASSERT_FLOAT_EQ(pick_depth(), 5);
    for (int vertex = 0; vertex < 3; ++vertex) {
        VertexCoords(surface, vertex, VertexX(surface, vertex), VertexY(surface, vertex), 7);
    }
    EXPECT_FLOAT_EQ(pick_depth(), 5) << "the collision tree of the old shape";
    *mesh->reset_col_tree = 1;
    EXPECT_FLOAT_EQ(pick_depth(), 7);
}

}  // namespace
}  // namespace lumora::test
