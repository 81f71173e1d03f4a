#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/collision/tree/tree_query.h"
#include "engine/geometry/mesh/mesh.h"
#include "tests/engine/core/collision/collision_test.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBall = 1, kGround = 2;
constexpr float kRestingHeight = 1.001f;

/// A ball above a slab whose top is at y = 0.
class CollisionUpdate : public CollisionTest {
protected:
    CollisionUpdate() {
        slab->ScaleMesh(10, 1, 10);
        slab->EntityType(kGround);
        ball->EntityType(kBall);
        Global3D::Collisions(kBall, kGround, kAsPolygons, kSlide);
    }

    /// Moves the ball from above the slab to below it, and gives the height at which it ends.
    float Drop() {
        Put(ball, {0, 5, 0})->RememberPosition();
        Put(ball, {0, -5, 0});
        Collision::UpdateCollisions();
        return ball->EntityY(1);
    }

    Mesh* const slab = Put(Mesh::CreateCube(), {0, -1, 0});
    Pivot* const ball = Put(Pivot::CreatePivot(), {0, 5, 0});
};

TEST_F(CollisionUpdate, KeepsEveryEntityInTheListOfItsTypeAndEveryPairOnce) {
    const auto of_type = [](int type) { return Items(Entity::collision_type_list[type]); };
    Entity* const child = Pivot::CreatePivot(ball);
    ball->EntityType(-kGround, 1);
    slab->EntityType(kGround);
    for (const int beyond : {100, -100, INT_MIN}) slab->EntityType(beyond);
    EXPECT_THAT(of_type(kBall), IsEmpty());
    EXPECT_THAT(of_type(kGround), ElementsAre(slab, ball, child));
    EXPECT_THAT(
        (std::array{slab->collision_moving, ball->collision_moving, child->collision_moving}),
        ElementsAre(0, 1, 0));
    ball->EntityType(0);
    EXPECT_THAT(of_type(kGround), ElementsAre(slab, child));
    EXPECT_THAT(of_type(0), IsEmpty());

    Global3D::Collisions(kGround, kBall, kAsSphere, kStop);
    Global3D::Collisions(kBall, kGround, kAsBox, kStop);
    Global3D::Collisions(kBall, 100, kAsBox, kStop);
    Global3D::Collisions(-1, kBall, kAsBox, kStop);
    ASSERT_EQ(Global3D::collision_pair_list.size(), 2u);
    EXPECT_EQ(Global3D::collision_pair_list.front().method, kAsBox);
}

TEST_F(CollisionUpdate, RecordsTheLatestImpactFirstAndTellsBothSides) {
    Mesh* const wall = Put(Mesh::CreateCube(), {6, 1, 0});
    wall->EntityType(kGround);
    Put(ball, {0, 2, 0})->ResetEntity();
    Put(ball, {10, -8, 0});
    Collision::UpdateCollisions();

    ASSERT_EQ(ball->CountCollisions(), 2);
    EXPECT_EQ(ball->CollisionEntity(1), wall);
    EXPECT_EQ(ball->CollisionNX(1), -1);
    EXPECT_EQ(ball->CollisionSurface(2), slab->GetSurface(1));
    EXPECT_FLOAT_EQ(ball->CollisionTime(2), 0.1f);
    EXPECT_THAT(ball->WorldPosition(), IsCloseTo(Vector{3.999f, kRestingHeight, 0}));
    for (const int outside : {0, 3, INT_MIN}) EXPECT_EQ(ball->CollisionEntity(outside), nullptr);

    EXPECT_EQ(ball->EntityCollided(kGround), wall);
    EXPECT_EQ(slab->EntityCollided(kBall), ball);
    for (const int other : {0, 3, 100, -1}) EXPECT_EQ(ball->EntityCollided(other), nullptr);
}

TEST_F(CollisionUpdate, KeepsAnImpactWithAFreedTargetUntilTheNextUpdate) {
    slab->CopyEntity()->EntityType(0);  // Keeps the surface alive.
    Drop();
    slab->FreeEntity();
    EXPECT_EQ(ball->CountCollisions(), 1);
    EXPECT_EQ(ball->CollisionEntity(1), nullptr);
    EXPECT_EQ(ball->CollisionSurface(1), nullptr);
    EXPECT_EQ(ball->EntityCollided(kGround), nullptr);
    Collision::UpdateCollisions();
    EXPECT_EQ(ball->CountCollisions(), 0);
}

TEST_F(CollisionUpdate, PassesOverTheHiddenTheFlatAndTheSourceItself) {
    Global3D::Collisions(kBall, kBall, kAsSphere, kStop);
    EXPECT_FLOAT_EQ(Drop(), kRestingHeight);
    EXPECT_EQ(ball->CountCollisions(), 1);
    for (Entity* hidden : std::array<Entity*, 2>{ball, slab}) {
        hidden->HideEntity();
        EXPECT_EQ(Drop(), -5);
        hidden->ShowEntity();
    }
    slab->ScaleEntity(1, 0, 1);
    slab->EntityType(-kGround);
    EXPECT_EQ(Drop(), -5);
}

TEST_F(CollisionUpdate, SweepsACopyFromWhereItWasMade) {
    Put(slab, {0, -3, 0});
    Put(ball, {0, -6, 0})->RememberPosition();
    Entity* const copy = ball->CopyEntity();
    Collision::UpdateCollisions();
    EXPECT_EQ(copy->EntityY(1), -6);  // Not stopped on the slab between it and the origin.
    EXPECT_EQ(copy->CountCollisions(), 0);
}

TEST_F(CollisionUpdate, RestsAnEllipsoidOnItsVerticalRadius) {
    ball->EntityRadius(1, 2);
    EXPECT_NEAR(Drop(), 2, 0.003f);
    EXPECT_NEAR(ball->CollisionY(1), 0, 1e-5);
    ball->EntityRadius(0, 2);
    EXPECT_NEAR(Drop(), 0, 0.002f);
}

TEST_F(CollisionUpdate, SweepsOnePairOnDemandInPlaceOfTheNextUpdate) {
    Drop();
    Put(ball, {0, -5, 0});
    EXPECT_EQ(Collision::CollideEntities(*ball, *ball, kAsSphere, kStop), 0);
    EXPECT_EQ(Collision::CollideEntities(*ball, *slab, kAsBox, kStop), 1);
    EXPECT_EQ(ball->CountCollisions(), 2);
    EXPECT_EQ(Drop(), -5);
    EXPECT_FLOAT_EQ(Drop(), kRestingHeight);
}

TEST_F(CollisionUpdate, PutsSourcesBackAtTheirResponsePositionInTheWorld) {
    EXPECT_EQ(Collision::UpdateCollisionPositions(0), 0);
    Drop();
    ball->EntityParent(Put(Pivot::CreatePivot(), {7, 7, 7}));
    Put(ball, {});
    EXPECT_EQ(Collision::UpdateCollisionPositions(1), 1);
    EXPECT_THAT(ball->WorldPosition(), IsCloseTo(Vector{0, kRestingHeight, 0}));
    EXPECT_EQ(ball->PreviousPosition(), (Vector{7, 7, 7}));
    EXPECT_EQ(Collision::EntityMoved(*ball), 1);
}

TEST_F(CollisionUpdate, TellsATargetAboutTheSweepInWorldCoordinates) {
    struct Listener : Pivot {
        const MeshCollider* CollisionTree(const TreeQuery& query) override {
            heard = query;
            return nullptr;
        }
        TreeQuery heard;
    } listener;
    listener.EntityType(kGround);
    slab->FreeEntity();
    ball->EntityRadius(1, 4);
    Drop();
    EXPECT_EQ(listener.heard.line.origin, (Vector{0, 5, 0}));
    EXPECT_EQ(listener.heard.line.direction, (Vector{0, -10, 0}));
    EXPECT_EQ(listener.heard.radius, 4);
}

TEST_F(CollisionUpdate, AllocatesNothingOnceSteady) {
    slab->EntityType(-kGround);
    Global3D::Collisions(kBall, kBall, kAsSphere, kSlide);
    const auto frame = [&] {
        slab->RememberPosition();
        slab->TranslateEntity(0, 0.01f, 0);
        Drop();
    };
    frame();
    EXPECT_EQ(CountAllocations([&] {
                  for (int i = 0; i < 100; ++i) frame();
              }),
              0u);
    EXPECT_EQ(ball->CountCollisions(), 2);
}

}  // namespace
}  // namespace lumora::test
