#include "engine/special/geosphere.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/core/collision/pick.h"
#include "engine/core/scene/pivot.h"
#include "tests/engine/core/collision/collision_test.h"
#include "tests/engine/scene_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using namespace engine;

constexpr Color kBackground{255, 0, 255};
constexpr int kGridSize = 256;
constexpr float kRadius = kGridSize / 2.0f;
constexpr float kHeightScale = 0.05f;

/// Higher towards the north: 0 at the south pole, 1 at the north pole.
float Relief(float latitude) { return 0.5f + 0.5f * std::sin(latitude); }

/// A geosphere whose heights follow `Relief` by the latitude that each grid point records.
Geosphere* Relieved() {
    Geosphere* const sphere = Geosphere::CreateGeosphere(kGridSize);
    const int side = static_cast<int>(sphere->size);
    for (int slot = 0; slot <= side * side + side; ++slot) {
        const float v = sphere->NormalsMap[Geosphere::kRecordFloats * slot + 4];
        sphere->HeightMap[slot] = Relief(v / sphere->size * std::numbers::pi_v<float>);
    }
    sphere->HeightMap[0] = Relief(-std::numbers::pi_v<float> / 2);  // The south pole's own slot.
    return sphere;
}

/// The radius that `Relief` gives in a direction.
float ReliefRadius(const Vector& direction) {
    const float latitude = std::asin(direction.y / std::sqrt(direction.Dot(direction)));
    return (Relief(latitude) * kHeightScale + 1) * kRadius;
}

/// Directions on both hemispheres, at the poles, on the equator and between.
const Vector kDirections[] = {
    {0, 1, 0},     {0, -1, 0},        {1, 0.2f, 0.3f},     {-0.4f, -0.7f, 0.5f},
    {0.3f, 0, -1}, {-1, 0.6f, -0.2f}, {0.7f, -0.3f, -0.6f}};

class Geospheres : public SceneTest {
protected:
    Geospheres() {
        camera->CameraClsColor(kBackground.red, kBackground.green, kBackground.blue);
        camera->CameraRange(1, 100000);
    }

    /// Puts the camera at `distance` from the centre in `direction`, facing the centre.
    void LookAtCentre(const Vector& direction, float distance) {
        const Vector at = direction * (distance / std::sqrt(direction.Dot(direction)));
        camera->PositionEntity(at.x, at.y, at.z);
        Pivot* const centre = Pivot::CreatePivot();
        camera->PointEntity(*centre);
        centre->FreeEntity();
    }
};

TEST_F(Geospheres, ShowNoCrackFromNearOrFarOnEitherHemisphere) {
    Geosphere* const sphere = Relieved();
    sphere->EntityFX(Bits(Fx::kFullBright));
    sphere->EntityColor(0, 0, 200);
    for (const Vector& direction : kDirections) {
        SCOPED_TRACE(testing::Message()
                     << direction.x << ", " << direction.y << ", " << direction.z);
        int triangles[3] = {};
        const float distances[] = {1.3f * kRadius, 4 * kRadius, 20 * kRadius};
        for (int view = 0; view < 3; ++view) {
            LookAtCentre(direction, distances[view]);
            const Frame frame = RenderFrame();
            triangles[view] = sphere->triangleindex;
            if (view == 2) continue;  // Too small to look at.
            // Every pixel inside the outline of the smallest sphere shows the geosphere.
            const float outline = kMiddle * std::tan(std::asin(kRadius / distances[view])) - 1;
            int inside = 0;
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const float dx = static_cast<float>(x) + 0.5f - kMiddle;
                    const float dy = static_cast<float>(y) + 0.5f - kMiddle;
                    if (dx * dx + dy * dy > outline * outline) continue;
                    ++inside;
                    ASSERT_THAT(frame.At(x, y), IsColor(0, 0, 200)) << x << ", " << y;
                }
            }
            EXPECT_GT(inside, 0);
        }
        EXPECT_GT(triangles[1], 2 * triangles[2]);
    }
}

TEST_F(Geospheres, LeaveTheNextMeshAsItLooksAlone) {
    camera->CameraClsColor(0, 0, 0);
    Mesh* const quad = AddQuad({200, 100, 50});
    const Frame alone = RenderFrame();

    Geosphere* const sphere = Geosphere::CreateGeosphere(64);
    sphere->PositionEntity(0, -60, 80);
    sphere->EntityAlpha(0.5f);
    sphere->EntityTexture(*MakeTexture({{255, 255, 255}, {0, 0, 0}}, 2, 1 + 8));
    sphere->EntityOrder(1);
    const Frame with_sphere = RenderFrame();
    EXPECT_GT(sphere->triangleindex, 0);
    for (int y = kSize / 4; y < 3 * kSize / 4; ++y) {
        for (int x = kSize / 4; x < 3 * kSize / 4; ++x) {
            ASSERT_EQ(with_sphere.At(x, y), alone.At(x, y)) << x << ", " << y;
        }
    }
    quad->FreeEntity();
}

TEST_F(Geospheres, DrawSteadyFramesWithoutAllocating) {
    Relieved();
    LookAtCentre({0.3f, 0.5f, -1}, 1.5f * kRadius);
    RenderWorld();
    RenderWorld();
    EXPECT_EQ(CountAllocations([] { RenderWorld(); }), 0u);
}

TEST_F(Geospheres, StandOutsideTheEntityListButNotOutsideAWorldReset) {
    Geosphere* const sphere = Geosphere::CreateGeosphere(16);
    EXPECT_FALSE(Entity::entity_list.Contains(*sphere));
    EXPECT_TRUE(Terrain::terrain_list.Contains(*sphere));
    Entity* const copy = sphere->CopyEntity();
    EXPECT_TRUE(Entity::entity_list.Contains(*copy));
    EXPECT_EQ(static_cast<Geosphere*>(copy)->hsize, 4);

    // Terrain operations that would spoil a geosphere's records leave it alone.
    const std::vector<float> records = sphere->NormalsMap;
    const auto thresholds = sphere->level2dzsize;
    sphere->UpdateNormals();
    EXPECT_EQ(sphere->TerrainDetail(50), 0);
    EXPECT_EQ(Terrain::Roam_Detail, 50);
    EXPECT_EQ(sphere->NormalsMap, records);
    EXPECT_EQ(sphere->level2dzsize, thresholds);

    Global3D::ClearWorld();
    EXPECT_TRUE(Terrain::terrain_list.empty());
    EXPECT_EQ(Entity::store.size(), 0);
}

TEST_F(Geospheres, FillTheirThresholdsFromTheirGridSize) {
    const Geosphere* const sphere = Geosphere::CreateGeosphere(512);
    EXPECT_EQ(sphere->size, 256);
    EXPECT_EQ(sphere->hsize, 128);
    const float expected[] = {8.704e8f, 4.096e8f, 2.048e7f, 5.12e6f, 2.56e6f, 5.12e5f, 1.024e5f, 0};
    for (int level = 0; level < 8; ++level)
        EXPECT_FLOAT_EQ(sphere->level2dzsize[level], expected[level]);

    // A tiny grid still draws its eight faces.
    Geosphere* const tiny = Geosphere::CreateGeosphere(2);
    tiny->EntityFX(Bits(Fx::kFullBright));
    camera->PositionEntity(0, 0, -5);
    RenderWorld();
    EXPECT_EQ(tiny->triangleindex, 8);
    EXPECT_EQ(Geosphere::CreateGeosphere(-3)->size, 0);
}

TEST_F(Geospheres, ChangeOnlyTheHeightsOfTheirMap) {
    Geosphere* const sphere = Geosphere::CreateGeosphere(64);
    const std::vector<float> flat = sphere->HeightMap;
    for (const auto& [x, z] : {std::pair{-1, 0}, {64, 3}, {5, 33}, {0, -1}}) {
        sphere->ModifyGeosphere(x, z, 1);
    }
    EXPECT_EQ(sphere->HeightMap, flat);
    for (int x = 0; x < 64; x += 3) {
        for (int z = 0; z <= 32; z += 2) sphere->ModifyGeosphere(x, z, 1);
    }
    EXPECT_NE(sphere->HeightMap, flat);
}

class GeosphereContacts : public CollisionTest {};

TEST_F(GeosphereContacts, PicksAndCollisionsMeetItsSurfaceOnBothHemispheres) {
    Geosphere* const sphere = Relieved();
    sphere->EntityPickMode(kAsPolygons);
    sphere->EntityType(2);
    Global3D::Collisions(1, 2, kAsPolygons, kStop);

    for (const Vector& direction : kDirections) {
        SCOPED_TRACE(testing::Message()
                     << direction.x << ", " << direction.y << ", " << direction.z);
        const Vector unit = direction / std::sqrt(direction.Dot(direction));
        const Vector start = unit * (2 * kRadius);
        ASSERT_EQ(Pick::LinePick(start.x, start.y, start.z, -start.x, -start.y, -start.z), sphere);
        const Vector picked{Pick::PickedX(), Pick::PickedY(), Pick::PickedZ()};
        EXPECT_NEAR(std::sqrt(picked.Dot(picked)), ReliefRadius(unit), 0.3f);

        Pivot* const ball = Put(Pivot::CreatePivot(), unit * (kRadius * 1.2f));
        ball->EntityType(1);
        ball->EntityRadius(2);
        Global3D::UpdateWorld();
        const Vector inside = unit * (kRadius * 0.9f);
        ball->PositionEntity(inside.x, inside.y, inside.z);
        Global3D::UpdateWorld();
        const Vector rest = ball->WorldPosition();
        EXPECT_NEAR(std::sqrt(rest.Dot(rest)), ReliefRadius(unit) + 2, 0.4f);
        ball->FreeEntity();
    }
}

}  // namespace
}  // namespace lumora::test
