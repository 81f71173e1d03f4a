#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/geometry/shader/shader.h"
#include "engine/special/terrain.h"
#include "tests/commands/command_test.h"
#include "tests/support/captured_output.h"
#include "tests/support/temp_folder.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using TerrainCommands = CommandTest;

bool Mirrored(const std::shared_ptr<TEntity>& wrapper, const auto& list) {
    return std::ranges::any_of(list.Snapshot(),
                               [&](const auto& entry) { return entry.get() == wrapper.get(); });
}

TEST_F(TerrainCommands, DrawAndCountTheLevelOfDetailOfTheLastCamera) {
    const auto terrain = CreateTerrain(64);
    for (int x = 0; x <= 64; ++x) {
        for (int z = 0; z <= 64; ++z)
            ModifyTerrain(terrain, x, z, static_cast<float>(x % 7) / 7.0f);
    }
    Handle<TTerrain>(terrain)->UpdateNormals();
    EXPECT_EQ(TerrainHeight(terrain, 3, 9), 3 / 7.0f);
    EXPECT_EQ(TerrainHeight(terrain, 65, 0), 0);
    PositionEntity(camera, 32, 40, -32);
    RotateEntity(camera, 90, 0, 0);

    EXPECT_EQ(TerrainCountTriangles(terrain), 0);
    Handle<TTerrain>(terrain)->UpdateTerrain();  // No camera has drawn it yet.
    EXPECT_EQ(TerrainCountTriangles(terrain), 0);
    EXPECT_EQ(terrain->eyepoint.get(), nullptr);

    RenderWorld();
    const int near_count = TerrainCountTriangles(terrain);
    EXPECT_GT(near_count, 0);
    EXPECT_EQ(TerrainCountVertices(terrain), 3 * near_count);
    EXPECT_EQ(terrain->eyepoint.get(), camera);
    EXPECT_EQ(*terrain->triangleindex, near_count);
    EXPECT_EQ(*terrain->size, 64);

    TerrainDetail(terrain, 10);
    EXPECT_EQ(*TTerrain::Roam_Detail, 10);
    RenderWorld();
    EXPECT_LT(TerrainCountTriangles(terrain), near_count);
    TerrainDetail(terrain, 100);
}

TEST_F(TerrainCommands, PickTheSurfaceThatTerrainYGives) {
    const auto terrain = CreateTerrain(32);
    for (int x = 0; x <= 32; ++x) {
        for (int z = 0; z <= 32; ++z)
            ModifyTerrain(terrain, x, z, 0.2f + 0.01f * static_cast<float>(x + z));
    }
    EntityPickMode(terrain, 2);
    ScaleEntity(terrain, 2, 1, 2);
    ASSERT_EQ(LinePick(20, 100, -30, 0, -200, 0), terrain);
    EXPECT_NEAR(PickedY(), TerrainY(terrain, 20, 0, -30), 1e-3f);
    EXPECT_NEAR(TerrainY(terrain, 20, 0, -30), 30 * (0.2f + 0.01f * (10 + 15)), 1e-3f);
    EXPECT_EQ(TerrainX(terrain, 20, 0, -30), 10);
    EXPECT_EQ(TerrainZ(terrain, 20, 0, -30), -15);
}

TEST_F(TerrainCommands, PickHeightsWrittenThroughTheHeightMapField) {
    const auto terrain = CreateTerrain(32);
    EntityPickMode(terrain, 2);
    ASSERT_EQ(LinePick(20, 1, -10, 0, -2, 0), terrain);
    // A block of raised points, written past the commands.
    for (int x = 18; x <= 22; ++x) {
        for (int z = 8; z <= 12; ++z) terrain->HeightMap[x * 32 + z] = 1;
    }
    ASSERT_EQ(LinePick(20, 31, -10, 0, -2, 0), terrain);
    EXPECT_NEAR(PickedY(), 30, 1e-3f);
}

TEST_F(TerrainCommands, WrapGeospheresAndOctreesOutsideTheEntityList) {
    const int entities = TEntity::entity_list_id;
    const auto sphere = CreateGeosphere(64);
    const auto tree = CreateOcTree(10, 10, 10);
    EXPECT_EQ(TEntity::entity_list_id, entities);
    const auto terrain = CreateTerrain(8);
    EXPECT_TRUE(Mirrored(sphere, TTerrain::terrain_list));
    EXPECT_TRUE(Mirrored(tree, TTerrain::terrain_list));
    EXPECT_FALSE(Mirrored(sphere, TEntity::entity_list));
    EXPECT_FALSE(Mirrored(tree, TEntity::entity_list));
    EXPECT_TRUE(Mirrored(terrain, TEntity::entity_list));

    const auto copy = Handle<TGeosphere>(sphere)->CopyEntity();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(Mirrored(copy, TEntity::entity_list));
    EXPECT_EQ(EntityClass(copy), "");

    // Freeing what was never in the entity list leaves its cursor alone.
    FreeEntity(sphere);
    EXPECT_FALSE(Mirrored(sphere, TTerrain::terrain_list));
    EXPECT_TRUE(Mirrored(terrain, TEntity::entity_list));
    EXPECT_EQ(TEntity::entity_list_id, entities + 2);
    EXPECT_EQ(TTerrain::terrain_list_id, 3);
    EXPECT_EQ(TTerrain::terrain_list.size(), 3);

    // Released and null wrappers, and a mesh where an octree is wanted, change nothing.
    ModifyTerrain(sphere, 0, 0, 1);
    EXPECT_EQ(TerrainHeight(nullptr, 0, 0), 0);
    const auto cube = CreateCube();
    OctreeMesh(tree, cube, -1, 0, 0, 0);
    OctreeBlock(tree, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(GetParent(cube), nullptr);
    OctreeMesh(tree, cube, 0, 0, 0, 0);
    EXPECT_EQ(GetParent(cube), tree);

    // Clearing the world's entities frees those outside the entity list too.
    ClearWorld(1, 0, 0);
    EXPECT_EQ(tree->exists, 0);
    EXPECT_EQ(cube->exists, 0);
    EXPECT_TRUE(TTerrain::terrain_list.empty());
}

TEST_F(TerrainCommands, FreeAnOctreeButNotTheMeshesAttachedToIt) {
    const auto tree = CreateOcTree(10, 10, 10);
    PositionEntity(tree, 1, 0, 3);
    TurnEntity(tree, 0, 40, 0);
    const auto cube = CreateCube();
    PositionEntity(cube, 0, 0, 5);
    TurnEntity(cube, 0, 10, 0);
    OctreeMesh(tree, cube, 1, 1, 1, 1);
    EXPECT_EQ(GetParent(cube), tree);
    const float x = EntityX(cube, 1), z = EntityZ(cube, 1), yaw = EntityYaw(cube, 1);

    FreeEntity(tree);
    EXPECT_EQ(tree->exists, 0);
    ASSERT_EQ(cube->exists, 1);
    EXPECT_EQ(GetParent(cube), nullptr);
    EXPECT_TRUE(Mirrored(cube, TGlobal3D::root_ent->child_list));
    EXPECT_NEAR(EntityX(cube, 1), x, 1e-4f);
    EXPECT_NEAR(EntityZ(cube, 1), z, 1e-4f);
    EXPECT_NEAR(EntityYaw(cube, 1), yaw, 1e-3f);
    EXPECT_THAT(RenderMiddle(), IsColor(255, 255, 255));
}

TEST_F(TerrainCommands, LoadedTerrainsAndGeospheresAreWrappedUnderTheirParent) {
    const TempFolder folder;
    const std::string path = folder.PathOf("heights.png");
    PaintImage(4, 2, [](int x, int y) {
        const auto level = static_cast<std::uint8_t>(y * 100 + x * 10);
        return Color{level, level, level};
    }).SavePng(path);
    const auto pivot = CreatePivot();
    const auto terrain = LoadTerrain(path, pivot);
    ASSERT_TRUE(terrain);
    EXPECT_EQ(*terrain->size, 4);
    EXPECT_NEAR(TerrainHeight(terrain, 1, 2), 120 / 255.0f, 1e-6f);
    EXPECT_EQ(GetParent(terrain), pivot);
    EXPECT_TRUE(Mirrored(terrain, TTerrain::terrain_list));

    const auto sphere = LoadGeosphere(path);
    ASSERT_TRUE(sphere);
    EXPECT_EQ(*sphere->size, 2);
    CaptureStdout(
        [&] { EXPECT_EQ(*LoadGeosphere(folder.PathOf("missing.png"), pivot)->size, 128); });
    EXPECT_EQ(CountChildren(pivot), 2);
}

TEST_F(TerrainCommands, ShadeATerrainThroughItsOwnField) {
    const auto terrain = CreateTerrain(8);
    const auto shader = CreateShaderMaterial("plain");
    ShadeEntity(terrain, shader);
    EXPECT_EQ(static_cast<engine::Terrain*>(terrain->instance)->ShaderMat.get(), shader->instance);
}

TEST_F(TerrainCommands, FeedAShaderTheVertexRecordsOfTheTerrainDrawn) {
    // Seen from above, the middle of the view is grid point (4, 4) of a flat terrain.
    const auto terrain = CreateTerrain(8);
    TerrainScaleTexCoords(terrain, 8, 8, 0);
    TerrainScaleTexCoords(terrain, 16, 16, 1);
    PositionEntity(camera, 4, 5, -4);
    RotateEntity(camera, 90, 0, 0);
    const struct {
        int selector;
        const char* shown;  ///< Of the attribute `value`.
        Color middle;
    } cases[] = {
        {1, "value / 8.0", {128, 0, 128}},  // Position; GL's z is the negated one.
        {2, "value", {128, 128, 0}},        // Texture coordinates of set 0...
        {3, "value", {128, 128, 0}},        // ...for either set.
        {4, "normalize(value)", {0, 255, 0}},
        {6, "value + vec3(0.25)", {64, 64, 64}},  // A terrain has no colours: none are bound.
    };
    for (const auto& [selector, shown, middle] : cases) {
        SCOPED_TRACE(selector);
        const auto shader =
            CreateShader("attribute",
                         "attribute vec3 value; varying vec3 shown; void main() { shown = " +
                             std::string(shown) + "; gl_Position = ftransform(); }",
                         "varying vec3 shown; void main() { gl_FragColor = vec4(shown, 1.0); }");
        ASSERT_EQ(shader->FailureLog(), "");
        UseSurface(shader, "value", nullptr, selector);
        ShadeEntity(terrain, shader);
        EXPECT_THAT(RenderMiddle(), IsColor(middle));
        FreeShader(shader);
    }
}

}  // namespace
}  // namespace lumora::test
