#include "engine/special/terrain.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <ostream>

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

/// Heights from 0 to 1 with no relation between neighbouring points.
float Rough(int x, int z) {
    std::uint32_t bits =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    return static_cast<float>((bits >> 8) & 0xffff) / 0xffff;
}

/// A terrain of that size with rough heights.
Terrain* Roughened(int size) {
    Terrain* const terrain = Terrain::CreateTerrain(size);
    for (int x = 0; x <= size; ++x) {
        for (int z = 0; z <= size; ++z) terrain->ModifyTerrain(x, z, Rough(x, z));
    }
    terrain->UpdateNormals();
    return terrain;
}

/// A flat terrain with a square of `side` by `side` grid points raised to `height` (raw), from
/// grid point (x, z) on.
struct Plateau {
    int size = 64;
    int x = 0, z = 0;
    float height = 1;
    int side = 11;

    Terrain* Make() const {
        Terrain* const terrain = Terrain::CreateTerrain(size);
        for (int px = x; px < x + side; ++px) {
            for (int pz = z; pz < z + side; ++pz) terrain->ModifyTerrain(px, pz, height);
        }
        terrain->UpdateNormals();
        return terrain;
    }
    float Top() const { return 30 * height; }
    /// The middle of the top, in command space.
    float MiddleX() const { return static_cast<float>(x) + (side - 1) / 2.0f; }
    float MiddleZ() const { return -(static_cast<float>(z) + (side - 1) / 2.0f); }
};

std::ostream& operator<<(std::ostream& out, const Plateau& plateau) {
    return out << "size " << plateau.size << " at " << plateau.x << ", " << plateau.z << " height "
               << plateau.height;
}

class Terrains : public SceneTest {
protected:
    Terrains(int width = kSize, int height = kSize) : SceneTest(width, height) {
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

class LargeTerrainViews : public Terrains {
protected:
    static constexpr int kViewSize = 160;
    LargeTerrainViews() : Terrains(kViewSize, kViewSize) {}
};

TEST_F(LargeTerrainViews, ShowNoBackgroundThroughARoughMapFromAnyCamera) {
    struct View {
        float height;  ///< Above the highest point.
        float pitch;   ///< Degrees below the horizon.
        float turn;
    };
    // The grid spans 2048 units and each view sees nothing but the grid.
    constexpr float kSpan = 2048;
    const View views[] = {{12, 90, 30},  {40, 90, 0},   {400, 90, 0},  {600, 90, 45},
                          {100, 60, 45}, {60, 70, 200}, {150, 60, 135}};
    for (const int size : {64, 256, 1024}) {
        Terrain* const terrain = Roughened(size);
        terrain->EntityFX(Bits(Fx::kFullBright));
        terrain->EntityColor(0, 200, 0);
        const float scale = kSpan / static_cast<float>(size);
        terrain->ScaleEntity(scale, 1, scale);
        for (const float detail : {4.0f, 100.0f, 2000.0f}) {
            terrain->TerrainDetail(detail);
            for (const View& view : views) {
                SCOPED_TRACE(testing::Message()
                             << "size " << size << " detail " << detail << " height " << view.height
                             << " pitch " << view.pitch << " turn " << view.turn);
                camera->PositionEntity(kSpan / 2, 30 + view.height, -kSpan / 2);
                camera->RotateEntity(-view.pitch, view.turn, 0);
                EXPECT_EQ(RenderFrame().Count(IsColor(kBackground)), 0);
            }
        }
        terrain->FreeEntity();
    }
}

/// A world with the terrain of type 2 and balls of type 1 that stop at it.
class TerrainWorld : public Terrains {
protected:
    static constexpr int kBallType = 1, kGroundType = 2;

    Terrain* Ground(Terrain* terrain) {
        terrain->EntityType(kGroundType);
        terrain->EntityPickMode(kAsPolygons);
        Global3D::Collisions(kBallType, kGroundType, kAsPolygons, kStop);
        return terrain;
    }
    static Pivot* Ball(float x, float y, float z) {
        Pivot* const ball = Pivot::CreatePivot();
        ball->PositionEntity(x, y, z);
        ball->EntityType(kBallType);
        ball->EntityRadius(1);
        return ball;
    }
    /// Frames of the usual loop that move the ball by that much each.
    static void Move(Pivot& ball, const Vector& step, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            ball.TranslateEntity(step.x, step.y, step.z);
            Global3D::UpdateWorld();
            RenderWorld();
        }
    }
};

TEST_F(TerrainWorld, HoldBallsOnAndBesideTheirPlateausAndPickTheirTops) {
    const Plateau plateaus[] = {
        {64, 27, 27, 1},    {64, 0, 0, 1},         {64, 53, 20, 0.5f},  {64, 20, 53, 1},
        {256, 100, 7, 1},   {256, 245, 245, 0.8f}, {1024, 500, 300, 1}, {1024, 1013, 2, 0.6f},
        {33, 11, 11, 1, 5}, {50, 20, 3, 0.7f, 7},
    };
    for (const Plateau& plateau : plateaus) {
        SCOPED_TRACE(testing::Message() << plateau);
        Terrain* const terrain = Ground(plateau.Make());
        const float top = plateau.Top(), x = plateau.MiddleX(), z = plateau.MiddleZ();
        LookDown(x, top + 20, z);

        // Dropped onto the top, a ball comes to rest on it.
        Pivot* const dropped = Ball(x, top + 6, z);
        Move(*dropped, {0, -0.5f, 0}, 30);
        EXPECT_NEAR(dropped->EntityY(), top + 1, 0.01f);
        EXPECT_NEAR(terrain->TerrainY(x, 0, z), top, 1e-4f);

        // A short pick from just above the top meets it.
        EXPECT_EQ(Pick::LinePick(x, top + 0.5f, z, 0, -1, 0), terrain);
        EXPECT_NEAR(Pick::PickedY(), top, 1e-3f);

        // Pushed against a wall of the plateau, below its top, a ball stops at it. The wall leans
        // out over up to the four cells of the finest triangles.
        if (plateau.x >= 8) {
            const float wall = static_cast<float>(plateau.x);
            Pivot* const pushed = Ball(wall - 8, 0.8f * top, z);
            Move(*pushed, {0.25f, 0, 0}, 40);
            EXPECT_LT(pushed->EntityX(), wall + 1);
            EXPECT_GT(pushed->EntityX(), wall - 6);
            pushed->FreeEntity();
        }
        dropped->FreeEntity();
        terrain->FreeEntity();
    }
}

class TerrainContacts : public CollisionTest {};

TEST_F(TerrainContacts, PicksFromNearTheGroundMeetTheHeightOfTerrainY) {
    for (const int size : {64, 256, 1024}) {
        for (const bool rough : {false, true}) {
            SCOPED_TRACE(testing::Message() << "size " << size << (rough ? " rough" : " smooth"));
            Terrain* const terrain = rough ? Roughened(size) : Landscaped(size);
            terrain->EntityPickMode(kAsPolygons);
            const float span = static_cast<float>(size);
            for (int point = 0; point < 24; ++point) {
                // Points spread over the grid, off its lines, on them and on its edges.
                const float x = std::fmod(span * 0.618034f * static_cast<float>(point), span);
                const float z = point % 6 == 0 ? 0 : -std::fmod(span * 0.414214f * point, span);
                const float ground = terrain->TerrainY(x, 0, z);
                ASSERT_EQ(Pick::LinePick(x, ground + 2, z, 0, -4, 0), terrain) << x << ", " << z;
                EXPECT_NEAR(Pick::PickedY(), ground, 1e-3f) << x << ", " << z;
            }
            terrain->FreeEntity();
        }
    }
}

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
