#include <gtest/gtest.h>

#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using WorldUpdate = WorldTest;

constexpr int kBall = 1, kWall = 2;
constexpr int kAsPolygons = 2, kStop = 1;

TEST_F(WorldUpdate, PlaysAnimationsAtItsSpeedAndKeepsThatSpeed) {
    const auto mesh = CreateCube();
    AddAnimSeq(mesh, 10);
    Animate(mesh, 1, 1.5f);
    UpdateWorld(0.5f);
    EXPECT_FLOAT_EQ(AnimTime(mesh), 0.75f);
    EXPECT_EQ(*TGlobal3D::anim_speed, 0.5f);
    UpdateWorld(2);
    EXPECT_FLOAT_EQ(AnimTime(mesh), 3.75f);
    EXPECT_EQ(*TGlobal3D::anim_speed, 2);
}

TEST_F(WorldUpdate, CollisionsComeLastAndStopWhatTheActionsMoved) {
    const auto wall = CreateCube();
    PositionEntity(wall, 0, 0, 5);
    EntityType(wall, kWall);
    const auto ball = CreatePivot();
    EntityType(ball, kBall);
    Collisions(kBall, kWall, kAsPolygons, kStop);

    CreateMoveByAction(ball, 0, 0, 10, 10);
    UpdateWorld();
    EXPECT_NEAR(EntityZ(ball), 2.999f, 1e-4f);
    ASSERT_EQ(CountCollisions(ball), 1);
    EXPECT_EQ(CollisionEntity(ball, 1), wall);

    // The next update sweeps again from where the ball was last reset, and stops it once more.
    TranslateEntity(ball, 0, 0, 4);
    UpdateWorld();
    EXPECT_NEAR(EntityZ(ball), 2.999f, 1e-4f);
    EXPECT_EQ(CountCollisions(ball), 1) << "the impacts of one update only";

    // One sweep on demand takes the place of the next update's.
    TranslateEntity(ball, 0, 0, 4);
    CollideEntity(ball, wall, kAsPolygons, kStop);
    EXPECT_EQ(CountCollisions(ball), 2);
    TranslateEntity(ball, 0, 0, 4);
    UpdateWorld();
    EXPECT_NEAR(EntityZ(ball), 6.999f, 1e-4f) << "left alone";
    EXPECT_EQ(CountCollisions(ball), 2);
    UpdateWorld();
    EXPECT_NEAR(EntityZ(ball), 2.999f, 1e-4f);
    EXPECT_EQ(CountCollisions(ball), 1);
}

}  // namespace
}  // namespace lumora::test
