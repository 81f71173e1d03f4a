#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/action/action.h"
#include "engine/core/base/flags.h"
#include "engine/core/scene/pivot.h"
#include "engine/core/world/global3d.h"
#include "tests/engine/core/animation/animation_test.h"
#include "tests/engine/core/math/math_matchers.h"

namespace lumora::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Pointwise;

constexpr int kFinished = Bits(ActionType::kFinished);
constexpr int kByItself = Bits(ActionEnd::kByItself), kOnRequest = Bits(ActionEnd::kOnRequest);

class Actions : public AnimationTest {
protected:
    static Action* Make(Entity& entity, ActionType type, const Vector& values, float rate,
                        Entity* target = nullptr) {
        return Action::CreateAction(entity, Bits(type), target, values.x, values.y, values.z, rate);
    }

    /// A drift of `marker` by 1 along x: it shows the update in which it starts.
    Action* Marker() { return Make(*marker, ActionType::kDrift, {1, 0, 0}, 0); }

    static bool Finite(const Entity& entity) {
        for (const float value : entity.mat.grid) {
            if (!std::isfinite(value)) return false;
        }
        return std::isfinite(entity.brush.alpha) && std::isfinite(entity.brush.red);
    }

    Pivot* const pivot = Pivot::CreatePivot();
    Pivot* const marker = Pivot::CreatePivot();
};

TEST_F(Actions, EachTypeReachesItsGoalThenStartsItsChain) {
    struct Case {
        const char* name;
        ActionType type;
        Vector values;
        float rate;
        std::function<float(const Entity&)> progress;
        std::vector<float> expected;  // After each update, up to the one in which it finishes.
    };
    const Case cases[] = {
        {"move by",
         ActionType::kMoveBy,
         {0, 0, 10},
         3,
         [](auto& e) { return e.EntityZ(1); },
         {3, 6, 9, 9}},
        {"turn by",
         ActionType::kTurnBy,
         {90, 0, 0},
         40,
         [](auto& e) { return e.EntityPitch(1); },
         {40, 80, 80}},
        {"move to",
         ActionType::kMoveTo,
         {4, 0, 3},
         2,
         [](auto& e) { return e.WorldPosition().Length(); },
         {2, 4, 4}},
        {"turn to",
         ActionType::kTurnTo,
         {0, 90, 0},
         30,
         [](auto& e) { return e.EntityYaw(1); },
         {30, 60, 90, 90}},
        {"scale to",
         ActionType::kScaleTo,
         {2, 2, 2},
         0.75f,
         [](auto& e) { return e.sz; },
         {1.25f, 1.5f, 1.75f, 2, 2}},
        {"fade to",
         ActionType::kFadeTo,
         {0, 0, 0},
         0.3f,
         [](auto& e) { return e.brush.alpha; },
         {0.7f, 0.4f, 0.1f, 0.1f}},
        {"colour to",
         ActionType::kColorTo,
         {0, 0, 0},
         300,
         [](auto& e) { return e.brush.green * 255; },
         {155, 55, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pivot* const entity = Pivot::CreatePivot();
        Pivot* const marker = Pivot::CreatePivot();
        Action* const action = Make(*entity, c.type, c.values, c.rate);
        Action* const next = Make(*marker, ActionType::kDrift, {1, 0, 0}, 0);
        action->AppendAction(*next);
        std::vector<float> progress;
        for (std::size_t update = 0; update < c.expected.size(); ++update) {
            EXPECT_NE(action->act, kFinished);
            Global3D::UpdateWorld();
            progress.push_back(c.progress(*entity));
        }
        EXPECT_THAT(progress, Pointwise(testing::FloatNear(1e-4f), c.expected));
        EXPECT_EQ(action->act, kFinished);
        EXPECT_EQ(marker->EntityX(1), 0);
        EXPECT_EQ(action->lifetime, static_cast<int>(c.expected.size()));

        Global3D::UpdateWorld();  // Moved on, and the chain starts at once.
        EXPECT_TRUE(Action::finished_list.Contains(*action));
        EXPECT_FALSE(Action::action_list.Contains(*action));
        EXPECT_EQ(action->endact, kByItself);
        EXPECT_EQ(action->lifetime, 0);
        EXPECT_NEAR(c.progress(*entity), c.expected.back(), 1e-4f);
        EXPECT_EQ(marker->EntityX(1), 1);
        EXPECT_EQ(next->lifetime, 1);
        next->Finish();
    }
}

TEST_F(Actions, EndlessTypesKeepGoing) {
    Pivot* const target = Pivot::CreatePivot();
    target->PositionEntity(5, 0, 0);
    target->RotateEntity(0, 90, 0);
    Pivot* const follower = Pivot::CreatePivot();
    Pivot* const keeper = Pivot::CreatePivot();
    Pivot* const coaster = Pivot::CreatePivot();
    Make(*pivot, ActionType::kDrift, {0.5f, 0, -1}, 0);
    Make(*follower, ActionType::kFollowPoint, {0, 0, 2}, 2, target);
    Make(*keeper, ActionType::kFollowDistance, {4, 0, 0}, 0.5f, target);
    Make(*coaster, ActionType::kInertia, coaster->WorldPosition(), 0.5f);
    coaster->PositionEntity(1, 0, 0);  // Moved since the action was made.

    for (int update = 0; update < 100; ++update) Global3D::UpdateWorld();
    EXPECT_THAT(pivot->WorldPosition(), IsCloseTo(Vector{50, 0, -100}, 1e-3f));
    const Vector point = Entity::TFormPoint(0, 0, 2, target, nullptr);
    EXPECT_LT(follower->WorldPosition().Distance(point), 2);
    EXPECT_NEAR(follower->EntityYaw(1), 90, 2);
    EXPECT_NEAR(keeper->EntityDistance(*target), 4, 0.5f);
    EXPECT_NEAR(keeper->EntityYaw(1), -90, 1e-3f);  // Facing the target, along +x.
    EXPECT_NEAR(coaster->EntityX(1), 2, 1e-5f);     // 1 + 0.5 + 0.25 + ...
    EXPECT_EQ(Action::action_list.size(), 4u);

    for (Action* action : Action::action_list) action->EndAction();
    const Vector drifted = pivot->WorldPosition();
    Global3D::UpdateWorld();  // One more step, then finished.
    EXPECT_THAT(pivot->WorldPosition(), IsCloseTo(drifted + Vector{0.5f, 0, -1}));
    Global3D::UpdateWorld();
    EXPECT_THAT(pivot->WorldPosition(), IsCloseTo(drifted + Vector{0.5f, 0, -1}));
    EXPECT_TRUE(Action::action_list.empty());
    for (Action* action : Action::finished_list) EXPECT_EQ(action->endact, kOnRequest);
}

TEST_F(Actions, MovesAreMadeInTheWorldUnderATurnedAndScaledParent) {
    Pivot* const parent = Pivot::CreatePivot();
    parent->PositionEntity(1, 2, 3);
    parent->RotateEntity(30, 90, 10);
    parent->ScaleEntity(2, 0.5f, 3);
    Pivot* const child = Pivot::CreatePivot(parent);
    Action* const move = Make(*child, ActionType::kMoveTo, {-4, 5, 6}, 0.25f);
    for (int update = 0; update < 200 && move->act != kFinished; ++update) {
        Global3D::UpdateWorld();
    }
    EXPECT_EQ(move->act, kFinished);
    EXPECT_LT(child->WorldPosition().Distance({-4, 5, 6}), 0.25f);

    Pivot* const target = Pivot::CreatePivot();
    target->PositionEntity(-2, 1, 0);
    Pivot* const follower = Pivot::CreatePivot(parent);
    Make(*follower, ActionType::kFollowPoint, {0, 0, 3}, 0.25f, target);
    for (int update = 0; update < 200; ++update) Global3D::UpdateWorld();
    EXPECT_LT(follower->WorldPosition().Distance({-2, 1, 3}), 0.25f);

    Pivot* const coaster = Pivot::CreatePivot(parent);
    Make(*coaster, ActionType::kInertia, coaster->WorldPosition(), 1);
    coaster->PositionEntity(1.5f, 2, 3, 1);  // Half a unit along the world x.
    for (int update = 0; update < 4; ++update) Global3D::UpdateWorld();
    EXPECT_THAT(coaster->WorldPosition(), IsCloseTo(Vector{1 + 2.5f, 2, 3}, 1e-4f));
}

TEST_F(Actions, NothingLeftToDoFinishesWhateverTheRate) {
    const ActionType types[] = {ActionType::kMoveBy, ActionType::kTurnBy,  ActionType::kMoveTo,
                                ActionType::kTurnTo, ActionType::kScaleTo, ActionType::kColorTo};
    pivot->EntityColor(0, 0, 0);
    for (const float rate : {0.0f, -1.0f}) {
        for (const ActionType type : types) {
            const Vector goal = type == ActionType::kScaleTo ? Vector{1, 1, 1} : Vector{};
            Make(*pivot, type, goal, rate);
        }
    }
    Pivot* const target = Pivot::CreatePivot();
    Make(*pivot, ActionType::kFollowPoint, {}, 0, target);  // Already there, and turned so.
    Global3D::UpdateWorld();
    for (Action* action : Action::action_list) {
        EXPECT_EQ(action->act, Is(action->act, ActionType::kFollowPoint) ? 9 : kFinished);
    }
    EXPECT_EQ(Action::action_list.size(), 13u);
    EXPECT_TRUE(Finite(*pivot));
    EXPECT_THAT(pivot->WorldPosition(), IsCloseTo(Vector{}));
}

TEST_F(Actions, UnknownTypeIdlesUntilEnded) {
    Action* const idle = Action::CreateAction(*pivot, 12, nullptr, 1, 2, 3, 1);
    for (int update = 0; update < 3; ++update) Global3D::UpdateWorld();
    EXPECT_EQ(idle->act, 12);
    EXPECT_EQ(idle->lifetime, 3);
    idle->EndAction();
    Global3D::UpdateWorld();
    EXPECT_EQ(idle->act, kFinished);
    EXPECT_TRUE(Action::action_list.Contains(*idle));
    Global3D::UpdateWorld();
    EXPECT_TRUE(Action::finished_list.Contains(*idle));
    EXPECT_EQ(idle->endact, kOnRequest);
}

TEST_F(Actions, ChainsRunInOrderAndInTheUpdateTheirPredecessorIsMovedOn) {
    // A finishes at once; B waits for A and C for B; D runs beside them.
    Action* const a = Make(*pivot, ActionType::kMoveTo, {}, 1);
    Action* const b = Make(*pivot, ActionType::kMoveBy, {1, 0, 0}, 1);
    Action* const c = Marker();
    Action* const d = Make(*pivot, ActionType::kFadeTo, {0, 0, 0}, 0.25f);
    a->AppendAction(*b);
    b->AppendAction(*c);
    EXPECT_THAT(Items(Action::action_list), ElementsAre(a, d));

    Global3D::UpdateWorld();  // A finishes.
    EXPECT_EQ(a->act, kFinished);
    EXPECT_EQ(pivot->EntityX(1), 0);
    Global3D::UpdateWorld();  // A moved on; B steps in the same walk, after D.
    EXPECT_THAT(Items(Action::action_list), ElementsAre(d, b));
    EXPECT_EQ(pivot->EntityX(1), 1);
    Global3D::UpdateWorld();  // B finishes.
    Global3D::UpdateWorld();  // B moved on, C starts.
    EXPECT_THAT(Items(Action::action_list), ElementsAre(d, c));
    EXPECT_EQ(marker->EntityX(1), 1);
    EXPECT_THAT(Items(Action::finished_list), ElementsAre(a, b));
}

TEST_F(Actions, AppendingNeverMakesAChainThatCannotStartOrRunsTwice) {
    Pivot* const drifting[] = {Pivot::CreatePivot(), Pivot::CreatePivot(), Pivot::CreatePivot()};
    Action* const a = Make(*drifting[0], ActionType::kDrift, {1, 0, 0}, 0);
    Action* const b = Make(*drifting[1], ActionType::kDrift, {1, 0, 0}, 0);
    Action* const c = Make(*drifting[2], ActionType::kDrift, {1, 0, 0}, 0);
    Action* const done = Marker();
    done->Finish();
    Global3D::UpdateWorld();  // Each of the three drifts once.
    ASSERT_TRUE(Action::finished_list.Contains(*done));

    a->AppendAction(*b);
    b->AppendAction(*c);
    a->AppendAction(*a);     // Itself.
    c->AppendAction(*a);     // A cycle.
    b->AppendAction(*a);     // A cycle.
    done->AppendAction(*c);  // After a finished one: never.
    c->AppendAction(*done);  // A finished one: again.
    EXPECT_THAT(Items(Action::action_list), ElementsAre(a));
    EXPECT_THAT(Items(a->chained_list), ElementsAre(b));
    EXPECT_THAT(Items(b->chained_list), ElementsAre(c));
    EXPECT_TRUE(c->chained_list.empty());

    a->AppendAction(*c);  // Out of B's chain into A's.
    EXPECT_TRUE(b->chained_list.empty());
    EXPECT_THAT(Items(a->chained_list), ElementsAre(b, c));
    a->EndAction();
    for (int update = 0; update < 3; ++update) Global3D::UpdateWorld();
    EXPECT_THAT(Items(Action::action_list), ElementsAre(b, c));
    EXPECT_THAT(
        (std::vector{drifting[0]->EntityX(1), drifting[1]->EntityX(1), drifting[2]->EntityX(1)}),
        ElementsAre(2, 3, 3));
}

TEST_F(Actions, FreeingAnEntityFinishesWhatActsOnIt) {
    Pivot* const target = Pivot::CreatePivot();
    Pivot* const mover = Pivot::CreatePivot();
    Action* const drift = Make(*mover, ActionType::kDrift, {1, 0, 0}, 0);
    Action* const follow = Make(*pivot, ActionType::kFollowDistance, {1, 0, 0}, 0.1f, target);
    Action* const waiting = Make(*mover, ActionType::kMoveBy, {0, 5, 0}, 1);
    Action* const next = Marker();
    Action* const finished = Make(*target, ActionType::kMoveTo, {}, 1);
    drift->AppendAction(*waiting);
    follow->AppendAction(*next);
    Global3D::UpdateWorld();
    Global3D::UpdateWorld();
    ASSERT_TRUE(Action::finished_list.Contains(*finished));

    mover->FreeEntity();
    target->FreeEntity();
    for (Action* action : {drift, follow, waiting, finished}) {
        EXPECT_EQ(action->act, kFinished);
    }
    EXPECT_EQ(drift->ent, nullptr);
    EXPECT_EQ(follow->target, nullptr);
    EXPECT_EQ(follow->ent, pivot);
    for (int update = 0; update < 3; ++update) Global3D::UpdateWorld();
    EXPECT_THAT(Items(Action::action_list), ElementsAre(next));
    EXPECT_EQ(marker->EntityX(1), 3);  // The chain went on.
    EXPECT_EQ(Action::store.size(), 5);
}

TEST_F(Actions, FreeActionReleasesOnlyAFinishedAction) {
    Action* const running = Marker();
    Action* const next = Marker();
    running->AppendAction(*next);
    running->FreeAction();
    EXPECT_EQ(running->act, kFinished);
    EXPECT_EQ(Action::store.size(), 2);
    Global3D::UpdateWorld();
    EXPECT_TRUE(Action::finished_list.Contains(*running));
    EXPECT_EQ(running->endact, kByItself);
    running->FreeAction();
    EXPECT_EQ(Action::store.size(), 1);
    EXPECT_THAT(Items(Action::action_list), ElementsAre(next));

    // One that nobody will free goes as soon as it is moved on, after starting its chain.
    Action* const abandoned = Marker();
    Action* const after = Marker();
    abandoned->AppendAction(*after);
    abandoned->Finish();
    abandoned->Abandon();
    Global3D::UpdateWorld();
    EXPECT_EQ(Action::store.size(), 2);
    EXPECT_TRUE(Action::finished_list.empty());
    EXPECT_THAT(Items(Action::action_list), ElementsAre(next, after));
}

TEST_F(Actions, FinishingAllReachesEveryChainAtAnyDepth) {
    Action* const a = Marker();
    Action* const b = Marker();
    Action* const c = Marker();
    a->AppendAction(*b);
    b->AppendAction(*c);
    Action::FinishAll();
    for (const Action* action : {a, b, c}) EXPECT_EQ(action->act, kFinished);
    for (int update = 0; update < 3; ++update) Global3D::UpdateWorld();
    EXPECT_EQ(marker->EntityX(1), 0);
    EXPECT_THAT(Items(Action::finished_list), ElementsAre(a, b, c));
}

}  // namespace
}  // namespace lumora::test
