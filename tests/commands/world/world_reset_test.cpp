// The two ways to empty the world: the engine's own reset, and the command that frees object by
// object.

#include <gtest/gtest.h>

#include <array>

#include "engine/commands/entries/world_entries.h"
#include "engine/core/action/action.h"
#include "engine/core/base/ref.h"
#include "engine/core/collision/collision.h"
#include "engine/core/collision/pick.h"
#include "engine/core/physics/constraint.h"
#include "engine/core/physics/rigid_body.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "engine/core/scene/pivot.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using namespace engine;

constexpr int kBall = 1, kWall = 2;
constexpr int kAsPolygons = 2, kStop = 1;

class WorldReset : public CommandTest {
protected:
    /// A world with something of every kind that refers to entities.
    WorldReset() {
        PositionEntity(wall, 0, 0, 5);
        EntityType(wall, kWall);
        EntityType(ball, kBall);
        Collisions(kBall, kWall, kAsPolygons, kStop);
        EntityPickMode(wall, kAsPolygons);
        Animate(wall);
        CreateLight();
        CreateConstraint(CreatePivot(), CreatePivot(wall), 3);
        CreateRigidBody(CreatePivot(), CreatePivot(), CreatePivot(), CreatePivot(), CreatePivot());
        // Three deep: the turn waits for the move, the fade for the turn.
        AppendAction(move, turn);
        AppendAction(turn, fade);
        TranslateEntity(ball, 0, 0, 10);
        UpdateWorld();
        LinePick(0, 0, 0, 0, 0, 10);
    }

    static int Entities() { return Entity::store.size(); }

    const std::shared_ptr<TMesh> wall = CreateCube();
    const std::shared_ptr<TPivot> ball = CreatePivot();
    const std::shared_ptr<TAction> move = CreateMoveByAction(ball, 0, 1, 0, 0.1f);
    const std::shared_ptr<TAction> turn = CreateTurnByAction(wall, 0, 90, 0, 1);
    const std::shared_ptr<TAction> fade = CreateFadeToAction(wall, 0, 0.1f);
    const std::shared_ptr<TBrush> brush = CreateBrush(255, 0, 0);
    const std::shared_ptr<TTexture> texture = CreateTexture(4, 4);
};

TEST_F(WorldReset, TheEngineResetFreesEveryEntityAndStopsEveryAction) {
    ASSERT_EQ(CountCollisions(ball), 1);
    ASSERT_EQ(PickedEntity(), wall);
    ASSERT_EQ(Collision::pivots_exist, 1);
    // Some kinds of entity never enter `entity_list`: they must go all the same.
    Pivot* const unlisted = Pivot::CreatePivot();
    Entity::entity_list.Remove(*unlisted);
    const Ref<Entity> lost = unlisted;

    const int entities = Entities();
    ClearWorldEntry(false, false, false);
    EXPECT_EQ(Entities(), entities);
    EXPECT_EQ(*move->act, 1);

    ClearWorldEntry(true, false, false);
    EXPECT_EQ(Entities(), 0);
    EXPECT_EQ(lost, nullptr);
    EXPECT_TRUE(Global3D::root_ent->child_list.empty());
    EXPECT_EQ(Collision::pivots_exist, 0);
    for (const bool empty :
         {Entity::animate_list.empty(), Entity::pick_list.empty(), Camera::cam_list.empty(),
          Light::light_list.empty(), Global3D::collision_pair_list.empty(),
          Constraint::constraint_list.empty(), RigidBody::rigid_body_list.empty()}) {
        EXPECT_TRUE(empty);
    }
    EXPECT_EQ(Pick::PickedEntity(), nullptr);
    EXPECT_EQ(Pick::PickedSurface(), nullptr);

    // Every action stops, also those still waiting in a chain; none is released yet.
    for (const auto& action : {move, turn, fade}) {
        EXPECT_EQ(action->exists, 1);
        EXPECT_EQ(*action->act, 0);
        EXPECT_EQ(action->ent, nullptr);
    }
    EXPECT_EQ(Action::action_list.size(), 1);
    for (int update = 0; update < 6; ++update) UpdateWorld();
    EXPECT_TRUE(Action::action_list.empty());
    EXPECT_EQ(Entities(), 6) << "the collision pivots, made anew, and nothing else";

    EXPECT_EQ(brush->exists, 1);
    EXPECT_EQ(texture->exists, 1);
    ClearWorldEntry(false, true, false);
    EXPECT_EQ(brush->exists, 0);
}

TEST_F(WorldReset, TheCommandFreesTheWrappedWorldAndTheNextUpdateWrapsNewPivots) {
    ASSERT_NE(TGlobal3D::piv1o, nullptr);
    const auto pivot = TGlobal3D::piv111.get();
    ClearWorld(1, 0, 0);
    EXPECT_EQ(TGlobal3D::pivots_exist, 0);
    EXPECT_EQ(pivot->exists, 0);
    EXPECT_EQ(TGlobal3D::piv1o, nullptr);
    EXPECT_EQ(Entities(), 0);
    EXPECT_EQ(CountChildren(TGlobal3D::root_ent), 0);
    EXPECT_EQ(PickedEntity(), nullptr);
    EXPECT_EQ(TPick::picked_ent, nullptr);
    for (const auto& action : {move, turn, fade}) EXPECT_EQ(*action->act, 0);
    EXPECT_EQ(brush->exists, 1);
    EXPECT_EQ(texture->exists, 1);

    // The world works as before.
    const auto ball = CreatePivot();
    const auto wall = CreateCube();
    PositionEntity(wall, 0, 0, 5);
    EntityType(wall, kWall);
    EntityType(ball, kBall);
    Collisions(kBall, kWall, kAsPolygons, kStop);
    TranslateEntity(ball, 0, 0, 10);
    UpdateWorld();
    EXPECT_EQ(TGlobal3D::pivots_exist, 1);
    EXPECT_NE(TGlobal3D::piv2, nullptr);
    EXPECT_EQ(CollisionEntity(ball, 1), wall);
    EXPECT_NEAR(EntityZ(ball), 2.999f, 1e-4f);
}

}  // namespace
}  // namespace lumora::test
