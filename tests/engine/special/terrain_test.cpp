#include "engine/special/terrain.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/collision/pick.h"
#include "engine/core/scene/pivot.h"
#include "tests/engine/core/collision/collision_test.h"
#include "tests/engine/scene_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using namespace engine;

constexpr Color kBackground{255, 0, 255};

/// A smooth landscape, from 0.3 to 0.7, to compare the terrain with.
float Landscape(float x, float z) { return 0.5f + 0.2f * std::sin(x / 9) * std::cos(z / 13); }

/// A terrain of that size shaped like `Landscape`.
Terrain* Landscaped(int size, Entity* parent = nullptr) {
    Terrain* const terrain = Terrain::CreateTerrain(size, parent);
    for (int x = 0; x <= size; ++x) {
        for (int z = 0; z <= size; ++z) {
            terrain->ModifyTerrain(x, z, Landscape(static_cast<float>(x), static_cast<float>(z)));
        }
    }
    terrain->UpdateNormals();
    return terrain;
}

class Terrains : public SceneTest {
protected:
    Terrains() {
        camera->CameraClsColor(kBackground.red, kBackground.green, kBackground.blue);
        camera->CameraRange(1, 100000);
    }

    /// The camera straight above (x, z), looking down.
    void LookDown(float x, float height, float z) {
        camera->PositionEntity(x, height, z);
        camera->RotateEntity(-90, 0, 0);
    }
};

TEST_F(Terrains, ShowNoCrackOrSpikeFromNearOrFarAndUseFewerTrianglesFromAfar) {
    for (const int size : {64, 50, 33}) {
        SCOPED_TRACE(size);
        Terrain* const terrain = Landscaped(size);
        terrain->EntityFX(Bits(Fx::kFullBright));
        terrain->EntityColor(0, 200, 0);
        const float scale = 6400.0f / static_cast<float>(size);
        terrain->ScaleEntity(scale, 1, scale);

        int triangles[2] = {};
        const float heights[] = {60, 2500};
        for (int view = 0; view < 2; ++view) {
            LookDown(3200, heights[view], -3200);
            const Frame frame = RenderFrame();
            EXPECT_EQ(frame.Count(IsColor(kBackground)), 0);
            EXPECT_EQ(frame.Count(IsColor(0, 200, 0)), kSize * kSize);
            triangles[view] = terrain->triangleindex;

            // Every drawn corner lies on the landscape, near its grid point.
            for (std::size_t at = 0; at < terrain->vertices.size(); at += 8) {
                const float x = terrain->vertices[at], y = terrain->vertices[at + 1],
                            z = terrain->vertices[at + 2];
                ASSERT_NEAR(y, 30 * Landscape(x, z), 30 * 0.05f) << x << ", " << z;
            }
        }
        EXPECT_GT(triangles[0], 2 * triangles[1]);
        terrain->FreeEntity();
    }
}

TEST_F(Terrains, AreDrawnOnlyWithAGridAndACamera) {
    Terrain* const bare = Terrain::CreateTerrain(0);
    Terrain* const negative = Terrain::CreateTerrain(-5);
    LookDown(0, 50, 0);
    RenderWorld();
    EXPECT_EQ(bare->triangleindex + negative->triangleindex, 0);
    EXPECT_EQ(negative->size, 0);
    EXPECT_EQ(negative->TerrainY(1, 2, 3), 0);
    negative->ModifyTerrain(0, 0, 1);
    EXPECT_EQ(negative->TerrainHeight(0, 0), 0);

    Terrain* const terrain = Landscaped(16);
    RenderWorld();
    EXPECT_GT(terrain->triangleindex, 0);
    camera->FreeEntity();
    terrain->UpdateTerrain();  // The camera it last drew for is gone.
    EXPECT_EQ(terrain->triangleindex, 0);
}

TEST_F(Terrains, ReadAndWriteOnlyInsideTheirGrid) {
    Terrain* const terrain = Terrain::CreateTerrain(8);
    terrain->ModifyTerrain(8, 8, 0.5f);
    terrain->ModifyTerrain(9, 0, 1);
    terrain->ModifyTerrain(0, -1, 1);
    EXPECT_EQ(terrain->TerrainHeight(8, 8), 0.5f);
    EXPECT_EQ(terrain->TerrainHeight(9, 0), 0);
    EXPECT_EQ(terrain->TerrainHeight(-1, 3), 0);
    // (x, size) shares a slot with (x + 1, 0).
    terrain->ModifyTerrain(2, 8, 0.25f);
    EXPECT_EQ(terrain->TerrainHeight(3, 0), 0.25f);
    // Off the grid, the height of its nearest edge.
    EXPECT_FLOAT_EQ(terrain->TerrainY(100, 0, -100), 15);
}

TEST_F(Terrains, KeepTheirDetailTablesToThemselves) {
    Terrain* const small = Terrain::CreateTerrain(256);
    Terrain* const large = Terrain::CreateTerrain(1000);
    EXPECT_FLOAT_EQ(small->level2dzsize[0], 0.05f);
    EXPECT_FLOAT_EQ(small->level2dzsize[1], 0.025f);
    EXPECT_EQ(small->level2dzsize[13], 0);
    EXPECT_EQ(small->TerrainDetail(3), 12);
    EXPECT_EQ(Terrain::Roam_Detail, 100);
    EXPECT_EQ(small->TerrainDetail(2000), 12);
    EXPECT_FLOAT_EQ(small->level2dzsize[0], 1);
    EXPECT_FLOAT_EQ(large->level2dzsize[0], std::pow(1000 / 256.0f, 2) / 20);
    EXPECT_EQ(large->TerrainDetail(2001), 20);
}

TEST_F(Terrains, AreCopiedWithTheirGridButNotTheirTextureScales) {
    Terrain* const source = Landscaped(8);
    source->TerrainScaleTexCoords(4, 5, 0);
    auto* const copy = static_cast<Terrain*>(source->CopyEntity());
    EXPECT_EQ(copy->HeightMap, source->HeightMap);
    EXPECT_EQ(copy->tex_scale0[0], 1);
    EXPECT_TRUE(Terrain::terrain_list.Contains(*copy));
    EXPECT_TRUE(Entity::entity_list.Contains(*copy));
    source->FreeEntity();
    EXPECT_EQ(Terrain::terrain_list.size(), 1);
    EXPECT_EQ(Terrain::terrain_list.front(), copy);
}

TEST_F(Terrains, LeaveTheNextMeshAsItLooksAlone) {
    Mesh* const quad = AddQuad({200, 100, 50});
    const Frame alone = RenderFrame();

    Terrain* const terrain = Landscaped(32);
    terrain->PositionEntity(-16, -40, 60);
    terrain->EntityAlpha(0.5f);
    terrain->EntityBlend(3);
    terrain->EntityTexture(*MakeTexture({{255, 255, 255}, {0, 0, 0}}, 2, 1 + 8));
    terrain->TerrainScaleTexCoords(2, 2, 1);
    terrain->EntityOrder(1);
    const Frame with_terrain = RenderFrame();
    EXPECT_GT(terrain->triangleindex, 0);
    for (int y = kSize / 4; y < 3 * kSize / 4; ++y) {
        for (int x = kSize / 4; x < 3 * kSize / 4; ++x) {
            ASSERT_EQ(with_terrain.At(x, y), alone.At(x, y)) << x << ", " << y;
        }
    }
    quad->FreeEntity();
}

TEST_F(Terrains, DrawSteadyFramesWithoutAllocating) {
    Terrain* const terrain = Landscaped(128);
    LookDown(64, 40, -64);
    RenderWorld();
    RenderWorld();
    EXPECT_GT(terrain->triangleindex, 50);
    EXPECT_EQ(CountAllocations([] { RenderWorld(); }), 0u);
}

class TerrainContacts : public CollisionTest {};

TEST_F(TerrainContacts, PicksAndCollisionsAgreeWithTheSurfaceHeight) {
    Terrain* const terrain = Landscaped(64);
    terrain->EntityPickMode(kAsPolygons);
    terrain->EntityType(2);

    for (const auto& [x, z] : {std::pair{10.5f, -20.25f}, {33.f, -47.7f}, {55.1f, -8.3f}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << z);
        const float ground = terrain->TerrainY(x, 0, z);
        ASSERT_EQ(Pick::LinePick(x, 40, z, 0, -80, 0), terrain);
        EXPECT_NEAR(Pick::PickedY(), ground, 0.1f);

        Pivot* const ball = Put(Pivot::CreatePivot(), {x, 30, z});
        ball->EntityType(1);
        ball->EntityRadius(3);
        Global3D::Collisions(1, 2, kAsPolygons, kStop);
        Global3D::UpdateWorld();
        ball->PositionEntity(x, ground - 10, z);
        Global3D::UpdateWorld();
        EXPECT_NEAR(ball->EntityY(), ground + 3, 0.6f);

        // Moving along the ground, it does not sink into it.
        ball->PositionEntity(x + 3, ball->EntityY(), z);
        Global3D::UpdateWorld();
        EXPECT_GE(ball->EntityY(), terrain->TerrainY(ball->EntityX(), 0, ball->EntityZ()) + 2.7f);
        ball->FreeEntity();
        Global3D::ClearCollisions();
    }
}

}  // namespace
}  // namespace lumora::test
