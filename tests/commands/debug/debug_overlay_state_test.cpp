#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

class DebugOverlayState : public CommandTest {
protected:
    DebugOverlayState() { TDebug::InitGlobals(); }

    static std::shared_ptr<TMesh> Sphere() { return TDebug::bounding_sphere; }
    static std::shared_ptr<TMesh> Copy() { return TDebug::debug_mesh; }
    static std::shared_ptr<TSurface> CopySurface() { return TDebug::debug_surf; }
};

TEST_F(DebugOverlayState, TheCopyOfASurfaceSharesItsVerticesInTheWorld) {
    const auto mesh = CreateMesh();
    PositionEntity(mesh, 1, 2, 3);
    TurnEntity(mesh, 0, 90, 0);
    const auto surface = CreateSurface(mesh);
    AddVertex(surface, 0, 0, 0);
    AddVertex(surface, 1, 0, 0);
    AddVertex(surface, 0, 1, 0);
    AddVertex(surface, 0, 0, 1);
    constexpr int kTriangles = 30000;  // More than 16-bit indices hold at three vertices each.
    for (int i = 0; i < kTriangles; ++i) AddTriangle(surface, i % 4, (i + 1) % 4, (i + 2) % 4);

    DebugEntity(mesh);
    const auto copy = CopySurface();
    ASSERT_TRUE(copy);
    ASSERT_EQ(CountVertices(copy), 4);
    ASSERT_EQ(CountTriangles(copy), kTriangles);
    for (const int triangle : {0, 1, 21845, kTriangles - 1}) {
        for (int corner = 0; corner < 3; ++corner) {
            EXPECT_EQ(TriangleVertex(copy, triangle, corner),
                      TriangleVertex(surface, triangle, corner));
        }
    }
    for (int vertex = 0; vertex < 4; ++vertex) {
        TFormPoint(VertexX(surface, vertex), VertexY(surface, vertex), VertexZ(surface, vertex),
                   mesh, nullptr);
        EXPECT_NEAR(VertexX(copy, vertex), TFormedX(), 1e-5f);
        EXPECT_NEAR(VertexY(copy, vertex), TFormedY(), 1e-5f);
        EXPECT_NEAR(VertexZ(copy, vertex), TFormedZ(), 1e-5f);
    }
    // The next frame refills it rather than adding to it.
    DebugEntity(mesh);
    EXPECT_EQ(CountTriangles(copy), kTriangles);
}

TEST_F(DebugOverlayState, TheSphereHoldsAMirroredMesh) {
    const auto cube = CreateCube();
    PositionEntity(cube, 4, 0, 9);
    ScaleEntity(cube, -3, 1, 2);
    DebugEntity(cube);
    const float radius = std::sqrt(3.0f);
    EXPECT_NEAR(EntityScaleX(Sphere(), 1), 3 * radius, 1e-4f);
    EXPECT_NEAR(EntityX(Sphere(), 1), 4, 1e-5f);
    EXPECT_NEAR(EntityZ(Sphere(), 1), 9, 1e-5f);
    EXPECT_FALSE(Sphere()->Hidden());
}

TEST_F(DebugOverlayState, OtherEntitiesAndMeshesWithoutSurfacesShowNeitherSphereNorCopy) {
    const auto pivot = CreatePivot();
    EXPECT_EQ(DebugEntity(pivot, camera), pivot);
    EXPECT_EQ(TDebug::surf_no, 0);
    EXPECT_TRUE(Sphere()->Hidden());
    EXPECT_TRUE(Copy()->Hidden());

    const auto empty = CreateMesh();
    EXPECT_EQ(DebugEntity(empty, camera), empty);
    EXPECT_EQ(TDebug::surf_no, 0);
    EXPECT_FALSE(Sphere()->Hidden());
    EXPECT_TRUE(Copy()->Hidden());
    EXPECT_EQ(DebugEntity(nullptr), nullptr);
}

TEST_F(DebugOverlayState, AWorldResetLeavesNothingStaleAndTheHelpersAreMadeAgain) {
    DebugEntity(CreateCube());
    ClearWorld();
    EXPECT_FALSE(Sphere());
    EXPECT_FALSE(Copy());
    EXPECT_FALSE(CopySurface());

    camera = CreateCamera();
    const auto cube = CreateCube();
    PositionEntity(cube, 0, 0, 5);
    DebugEntity(cube);
    ASSERT_TRUE(Sphere());
    ASSERT_TRUE(CopySurface());
    EXPECT_EQ(CountVertices(CopySurface()), 24);
    // White, half red for the copy of the surface, and a quarter red for the sphere.
    EXPECT_THAT(RenderMiddle(), IsColor(255, 96, 96, 4));
}

class DebugMarkers : public CommandTest {
protected:
    DebugMarkers() : CommandTest(320, 240) { TDebug::InitGlobals(); }
};

TEST_F(DebugMarkers, TheCircleMarksTheGlobalPosition) {
    const auto parent = CreatePivot();
    PositionEntity(parent, 0, 0, 10);
    TurnEntity(parent, 0, 90, 0);
    const auto pivot = CreatePivot(parent);
    PositionEntity(pivot, 3, 0, 0);
    TDebug::info = 2;
    RenderWorld();
    DebugEntity(parent, camera);
    TDebug::cno = 1;
    RenderWorld();
    EXPECT_EQ(DebugEntity(parent, camera), pivot);
    const Frame frame = ReadFrame();

    CameraProject(camera, EntityX(pivot, 1), EntityY(pivot, 1), EntityZ(pivot, 1));
    const int x = static_cast<int>(ProjectedX());
    const int y = static_cast<int>(ProjectedY());
    ASSERT_EQ(x, 160);
    int white = 0;
    for (int row = y; row < y + 16; ++row) {
        for (int column = x; column < x + 8; ++column) {
            white += frame.At(column, row) == Color{255, 255, 255};
        }
    }
    EXPECT_GT(white, 8) << "an O at " << x << ", " << y;
}

TEST_F(DebugMarkers, APointInTheCameraPlaneIsNotMarked) {
    const auto pivot = CreatePivot();
    PositionEntity(pivot, 1, 0, 1e-9f);
    CameraProject(camera, 1, 0, 1e-9f);
    ASSERT_GT(ProjectedX(), 1e10f);
    RenderWorld();
    EXPECT_EQ(DebugEntity(pivot, camera), pivot);
}

TEST_F(DebugOverlayState, TextTakesItsColourAsBytes) {
    SetDebugTextColor(256 + 255, 0, -256);
    EXPECT_EQ(TGlobal3D::txt_red, 255);
    EXPECT_EQ(TGlobal3D::txt_blue, 0);
    RenderWorld();
    DebugText(0, "MMMM");
    const Frame frame = ReadFrame();
    EXPECT_GT(frame.Count(IsColor(255, 0, 0)), 20);
    EXPECT_EQ(frame.Count(IsColor(255, 255, 255)), 0);
}

}  // namespace
}  // namespace lumora::test
