#include <gmock/gmock.h>

#include <memory>

#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/shader/shader.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using SolidCommands = CommandTest;

/// A cube 4 wide, 4 to 8 in front of the camera, with a round hole along the line of sight.
struct DrilledCube {
    DrilledCube() {
        EntityColor(block, 255, 0, 0);
        ScaleEntity(block, 2, 2, 2);
        PositionEntity(block, 0, 0, 6);
        RotateEntity(drill, 90, 0, 0);
        ScaleEntity(drill, 0.8f, 4, 0.8f);
        PositionEntity(drill, 0, 0, 6);
    }

    std::shared_ptr<TMesh> block = CreateCube();
    std::shared_ptr<TMesh> drill = CreateCylinder(16);
};

TEST_F(SolidCommands, MeshCSGCarvesAHoleThatCanBeSeenThrough) {
    constexpr Color kRed{255, 0, 0}, kBlack{0, 0, 0};
    DrilledCube cube;
    CameraClsColor(camera, 0, 0, 0);
    HideEntity(cube.drill);
    EXPECT_THAT(RenderMiddle(), IsColor(kRed)) << "the block before";

    const auto carved = MeshCSG(cube.block, cube.drill, 0);
    ASSERT_TRUE(carved);
    HideEntity(cube.block);
    const Frame frame = RenderFrame();
    // The hole is about 13 pixels across at the front face and 6 at the back.
    for (const int offset : {-2, 0, 2}) {
        EXPECT_THAT(frame.At(kSize / 2 + offset, kSize / 2), IsColor(kBlack)) << offset;
        EXPECT_THAT(frame.At(kSize / 2, kSize / 2 + offset), IsColor(kBlack)) << offset;
    }
    for (const int offset : {-12, 12}) {
        EXPECT_THAT(frame.At(kSize / 2 + offset, kSize / 2), IsColor(kRed)) << offset;
        EXPECT_THAT(frame.At(kSize / 2, kSize / 2 + offset), IsColor(kRed)) << offset;
    }
    EXPECT_THAT(frame.At(2, 2), IsColor(kBlack)) << "outside the block";
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});

    // The cut away core, drawn where it was.
    const auto core = MeshCSG(cube.block, cube.drill, 2);
    HideEntity(carved);
    EXPECT_THAT(RenderMiddle(), IsColor(kRed));
    HideEntity(core);
    EXPECT_THAT(RenderMiddle(), IsColor(kBlack));
}

TEST_F(SolidCommands, MeshCSGWrapsAMeshAtTheOriginWithItsChildren) {
    DrilledCube cube;
    const auto marker = CreatePivot(cube.block);
    PositionEntity(marker, 0.5f, 0.5f, -1);
    const auto shader = CreateShaderMaterial("glow");
    ShadeMesh(cube.block, shader);

    const auto carved = MeshCSG(cube.block, cube.drill, 0);
    ASSERT_TRUE(carved);
    EXPECT_EQ(EntityClass(carved), "Mesh");
    EXPECT_EQ(EntityX(carved, 1), 0);
    EXPECT_EQ(EntityZ(carved, 1), 0);
    EXPECT_EQ(EntityScaleX(carved), 1);
    EXPECT_EQ(carved->surf_list.size(), carved->object()->surf_list.size());
    EXPECT_EQ(CountSurfaces(carved), static_cast<int>(carved->surf_list.size()));
    // The vertices are in the world: the block reaches 8 along z.
    EXPECT_NEAR(MeshDepth(carved), 4, 1e-4f);
    for (const auto& surface : carved->object()->surf_list) {
        EXPECT_EQ(surface->ShaderMat.get(), engine::Global3D::ambient_shader.get());
    }

    ASSERT_EQ(CountChildren(carved), 1);
    carved->CreateAllChildren();
    const auto copy = GetChild(carved, 1);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, marker);
    EXPECT_NEAR(EntityX(copy, 1), EntityX(marker, 1), 1e-5f);
    EXPECT_NEAR(EntityY(copy, 1), EntityY(marker, 1), 1e-5f);
    EXPECT_NEAR(EntityZ(copy, 1), EntityZ(marker, 1), 1e-5f);

    EXPECT_EQ(MeshCSG(cube.block, cube.drill, 3), nullptr);
    EXPECT_EQ(MeshCSG(cube.block, nullptr, 0), nullptr);
    FreeEntity(cube.drill);
    EXPECT_EQ(MeshCSG(cube.block, cube.drill, 0), nullptr);
}

TEST_F(SolidCommands, MeshesIntersectTellsWhetherTwoMeshesMeet) {
    const auto a = CreateCube(), b = CreateCube();
    PositionEntity(b, 2, 0, 0);
    EXPECT_EQ(MeshesIntersect(a, b), 1) << "face to face";
    TurnEntity(b, 0, 45, 0);
    EXPECT_EQ(MeshesIntersect(a, b), 1) << "a corner in a face";
    PositionEntity(b, 2.5f, 0, 0);
    EXPECT_EQ(MeshesIntersect(b, a), 0);
    ScaleEntity(a, 5, 5, 5);
    EXPECT_EQ(MeshesIntersect(a, b), 0) << "inside";
    EXPECT_EQ(MeshesIntersect(a, nullptr), 0);
    FreeEntity(b);
    EXPECT_EQ(MeshesIntersect(a, b), 0);
}

}  // namespace
}  // namespace lumora::test
