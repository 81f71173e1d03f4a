#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/action/action.h"
#include "engine/core/animation/bone.h"
#include "engine/geometry/mesh/mesh.h"
#include "tests/commands/command_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using MotionCommands = WorldTest;

std::vector<TAction*> Mirrored() {
    std::vector<TAction*> mirrored;
    for (const auto& action : TAction::action_list) mirrored.push_back(action.get());
    return mirrored;
}

TEST_F(MotionCommands, FreeActionWaitsForTheEndAndTheEngineForTheNextUpdate) {
    const auto pivot = CreatePivot();
    const auto marker = CreatePivot();
    const auto running = CreateDriftAction(pivot, 1, 0, 0);
    const auto next = CreateDriftAction(marker, 0, 1, 0);
    AppendAction(running, next);
    EXPECT_EQ(running->ent, pivot);
    EXPECT_EQ(running->target, nullptr);
    EXPECT_THAT(Mirrored(), ElementsAre(running.get()));

    FreeAction(running);  // Still running: nothing happens.
    EXPECT_EQ(TAction::GetObject(running->instance), running);
    UpdateWorld();
    EXPECT_EQ(EntityX(pivot), 1);

    EndAction(running);
    UpdateWorld();  // One more step, and finished; the engine moves it on at the next update.
    ASSERT_EQ(*running->act, 0);
    engine::Action* const record = running->instance;
    FreeAction(running);
    EXPECT_EQ(running->instance, nullptr);
    EXPECT_EQ(running->exists, 0);
    EXPECT_EQ(TAction::GetObject(record), nullptr);
    EXPECT_THAT(Mirrored(), ElementsAre());
    const int records = engine::Action::store.size();
    UpdateWorld();  // Moved on, its chain started, and then released.
    EXPECT_EQ(engine::Action::store.size(), records - 1);
    EXPECT_TRUE(engine::Action::finished_list.empty());
    EXPECT_EQ(EntityY(marker), 1);
    EXPECT_EQ(EntityX(pivot), 2);
    EXPECT_THAT(Mirrored(), ElementsAre(next.get()));

    FreeAction(running);  // Released: nothing.
    EndAction(next);
    UpdateWorld();
    UpdateWorld();
    ASSERT_TRUE(engine::Action::finished_list.Contains(*next->instance));
    FreeAction(next);
    EXPECT_EQ(engine::Action::store.size(), records - 2);
    EXPECT_EQ(next->instance, nullptr);
}

TEST_F(MotionCommands, ActionCommandsFillTheirRecords) {
    const auto pivot = CreatePivot();
    const auto target = CreatePivot();
    PositionEntity(pivot, 1, 2, 3);
    const auto follow = CreateFollowPointAction(pivot, target, 4, 5, 6, 0.5f);
    EXPECT_EQ(follow->target, target);
    EXPECT_EQ((std::vector{*follow->a, *follow->b, *follow->c, *follow->rate}),
              (std::vector<float>{4, 5, 6, 0.5f}));
    const auto inertia = CreateInertiaAction(pivot, 0.5f);
    EXPECT_EQ((std::vector{*inertia->a, *inertia->b, *inertia->c}), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(*CreateFadeToAction(pivot, 0.5f, 0.1f)->act, 7);
    EXPECT_EQ(*CreateColorToAction(pivot, 1, 2, 3, 4)->c, 3);

    const auto released = CreatePivot();
    FreeEntity(released);
    EXPECT_EQ(CreateMoveByAction(nullptr, 1, 2, 3, 1), nullptr);
    EXPECT_EQ(CreateTurnToAction(released, 1, 2, 3, 1), nullptr);
    EXPECT_EQ(CreateFollowDistanceAction(pivot, nullptr, 1, 1), nullptr);
    EXPECT_EQ(CreateFollowPointAction(pivot, released, 1, 2, 3, 1), nullptr);
    EXPECT_EQ(TAction::action_list.size(), 4);

    FreeEntity(target);  // The action finishes, and its wrapper no longer names the target.
    EXPECT_EQ(*follow->act, 0);
    EXPECT_EQ(follow->target, nullptr);
}

TEST_F(MotionCommands, NewKeysReplaceABonesKeysAndResizingShowsAtOnce) {
    const auto mesh = CreateMesh();
    const auto bone = CreateBone(mesh);
    const std::shared_ptr<TAnimationKeys> old_keys = bone->keys;
    ASSERT_TRUE(old_keys);
    engine::AnimationKeys* const old_record = old_keys->instance;

    const auto keys = NewAnimationKeys(bone);
    EXPECT_EQ(bone->keys, keys);
    EXPECT_NE(keys->instance, old_record);
    EXPECT_EQ(old_keys->instance, nullptr);
    EXPECT_EQ(old_keys->px.get(), nullptr);

    float* const px = keys->AnimationKeysFloatArrayResize(3, 10);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(keys->px.get(), px);
    EXPECT_EQ(keys->px.size(), 10);
    keys->px[9] = 7;
    EXPECT_EQ(bone->object()->keys->px[9], 7);
    EXPECT_EQ(keys->AnimationKeysFloatArrayResize(3, -1), nullptr);
    EXPECT_EQ(keys->px.size(), 10);
    for (const int id : {0, 1, 2, 13})
        EXPECT_EQ(keys->AnimationKeysFloatArrayResize(id, 4), nullptr);
    int* const flags = keys->AnimationKeysIntArrayResize(2, 4);
    EXPECT_EQ(flags, keys->flags.get());
    EXPECT_EQ(keys->flags.size(), 4);
    for (const int id : {1, 3, -5}) EXPECT_EQ(keys->AnimationKeysIntArrayResize(id, 4), nullptr);
    *keys->frames = 9;

    const auto copy = keys->Copy();
    EXPECT_NE(copy->instance, keys->instance);
    EXPECT_EQ(*copy->frames, 9);
    EXPECT_EQ(copy->px[9], 7);

    const auto lonely = NewAnimationKeys();
    EXPECT_EQ(TAnimationKeys::GetObject(lonely->instance), lonely);
    EXPECT_EQ(bone->keys, keys);
}

TEST_F(MotionCommands, ConstraintsAndBodiesThroughCommands) {
    const auto a = CreatePivot();
    const auto b = CreatePivot();
    PositionEntity(b, 4, 0, 0);
    const auto rod = CreateConstraint(a, b, 2);
    const auto twin = CreateConstraint(a, b, 2);
    ASSERT_TRUE(rod && twin);
    EXPECT_NE(rod, twin);
    EXPECT_NE(rod->instance, twin->instance);
    UpdateWorld();  // Two passes of the same rod: from 4 to 2.5, then by 2.5 x 0.09 x 2 to 2.05.
    EXPECT_NEAR(EntityDistance(a, b), 2.05f, 1e-5f);
    EXPECT_EQ(CreateConstraint(a, nullptr, 1), nullptr);

    const auto body = CreatePivot();
    const auto points = std::vector{CreatePivot(), CreatePivot(), CreatePivot(), CreatePivot()};
    PositionEntity(points[1], 2, 0, 0);
    PositionEntity(points[2], 0, 3, 0);
    PositionEntity(points[3], 0, 0, -1);
    ASSERT_TRUE(CreateRigidBody(body, points[0], points[1], points[2], points[3]));
    UpdateWorld();
    EXPECT_EQ(GetMatElement(body, 0, 0), 2);
    EXPECT_EQ(GetMatElement(body, 1, 1), 3);
    EXPECT_EQ(CreateRigidBody(body, points[0], points[1], points[2], nullptr), nullptr);
}

TEST_F(MotionCommands, AnimationQueriesOfNothingAreZero) {
    const auto pivot = CreatePivot();
    FreeEntity(pivot);
    for (const Handle<TEntity> entity : {Handle<TEntity>(pivot), Handle<TEntity>()}) {
        Animate(entity, 1, 1, 0, 0);
        SetAnimTime(entity, 1e30f);
        EXPECT_EQ(Animating(entity) + AnimSeq(entity) + AnimLength(entity), 0);
        EXPECT_EQ(AnimTime(entity), 0);
        EXPECT_EQ(ExtractAnimSeq(entity, 1, 2) + AddAnimSeq(entity, 3), 0);
        SetAnimKey(entity, 0);
    }
    EXPECT_EQ(CreateBone(nullptr), nullptr);
    const auto bone = NewBone();
    FreeEntity(bone);
    EXPECT_EQ(NewAnimationKeys(bone), nullptr);
}

TEST_F(MotionCommands, AnEntityIsListedAsAnimatedOnceHoweverOftenItIsStarted) {
    const auto mesh = CreateMesh();
    AddAnimSeq(mesh, 4);
    Animate(mesh, 1);
    Animate(mesh, 2, 0.5f);
    EXPECT_THAT(TEntity::animate_list.Snapshot(), testing::ElementsAre(mesh));
    EXPECT_EQ(engine::Entity::animate_list.size(), 1u);
}

TEST_F(MotionCommands, SkinnedBarBendsThroughCommands) {
    // A bar from x = 0 to 2 whose right half a joint at x = 1 turns by a quarter.
    const auto bar = CreateMesh();
    const auto surface = CreateSurface(bar);
    for (const float x : {0.0f, 1.0f, 2.0f}) AddVertex(surface, x, 0, 0);
    const auto root = CreateBone(bar, bar);
    const auto joint = CreateBone(bar, root);
    PositionEntity(joint, 1, 0, 0);
    joint->inv_mat->SetTranslate(-1, 0, 0);
    SkinMesh(bar, 1, 0, 1, 1);
    SkinMesh(bar, 1, 1, 1, 0.5f, 2, 0.5f);
    SkinMesh(bar, 1, 2, 2, 1);
    AddAnimSeq(bar, 10);
    SetAnimKey(bar, 0);
    RotateEntity(joint, 0, 0, 90);
    SetAnimKey(bar, 10);
    Animate(bar, 3, 5);

    // Freeing a bone releases only its wrappers: the bone goes on moving the skin.
    engine::Entity* const joint_bone = joint->instance;
    const std::shared_ptr<TMatPtr> joint_pose = joint->tform_mat;
    const std::shared_ptr<TAnimationKeys> joint_keys = joint->keys;
    FreeEntity(joint);
    EXPECT_EQ(TEntity::GetObject(joint_bone), nullptr);
    EXPECT_EQ(joint_pose->instance, nullptr);
    EXPECT_EQ(joint_keys->instance, nullptr);
    EXPECT_EQ(GetChild(root, 1), nullptr);
    EXPECT_EQ(CountChildren(root), 1);

    const auto posed = bar->anim_surf_list.Snapshot().at(0);
    const auto at = [&](int vertex) {
        return std::vector{VertexX(posed, vertex), VertexY(posed, vertex)};
    };
    UpdateWorld();  // Frame 0.
    EXPECT_THAT(at(2), testing::Pointwise(testing::FloatNear(1e-5f), std::vector{2, 0}));
    UpdateWorld();  // Frame 5: 45 degrees.
    const float half = std::sqrt(0.5f);
    EXPECT_THAT(at(2), testing::Pointwise(testing::FloatNear(1e-5f), std::vector{1 + half, half}));
    EXPECT_THAT(at(1), testing::Pointwise(testing::FloatNear(1e-5f), std::vector{1, 0}));
    UpdateWorld();  // Frame 10, and the end.
    EXPECT_THAT(at(2), testing::Pointwise(testing::FloatNear(1e-5f), std::vector{1, 1}));
    EXPECT_EQ(Animating(bar), 0);
    EXPECT_EQ(AnimLength(bar), 10);
}

/// A skinned mesh playing bone keys, a vertex-animated one in ping-pong, endless actions, rods
/// and a rigid body.
TEST_F(MotionCommands, SteadyWorldUpdateAllocatesNothing) {
    const auto bar = CreateMesh();
    const auto surface = CreateSurface(bar);
    for (int column = 0; column <= 2; ++column) {
        AddVertex(surface, static_cast<float>(column), -0.3f, 0);
        AddVertex(surface, static_cast<float>(column), 0.3f, 0);
    }
    AddTriangle(surface, 0, 1, 3);
    AddTriangle(surface, 2, 3, 5);
    const auto root = CreateBone(bar, bar);
    const auto joint = CreateBone(bar, root);
    PositionEntity(joint, 1, 0, 0);
    for (int vertex = 0; vertex < 6; ++vertex) {
        SkinMesh(bar, 1, vertex, 1 + vertex / 3, 1, 0, 0, 0, 0, 0, 0);
    }
    AddAnimSeq(bar, 30);
    SetAnimKey(bar, 0);
    RotateEntity(joint, 0, 0, 90);
    SetAnimKey(bar, 30);
    Animate(bar, 1, 0.7f);

    const auto blob = CreateMesh();
    AddVertex(CreateSurface(blob), 1, 2, 3);
    AddAnimSeq(blob, 10);
    Animate(blob, 2, 0.3f, 0, 3);

    std::vector<std::shared_ptr<TPivot>> pivots;
    pivots.reserve(8);
    for (int i = 0; i < 8; ++i) pivots.push_back(CreatePivot());
    CreateDriftAction(pivots[0], 0.1f, 0, 0);
    CreateFollowPointAction(pivots[1], pivots[0], 0, 1, 0, 0.05f);
    CreateFollowDistanceAction(pivots[2], pivots[0], 2, 0.05f);
    CreateInertiaAction(pivots[3], 1);
    CreateTurnByAction(pivots[4], 1e6f, 0, 0, 1);
    CreateConstraint(pivots[5], pivots[6], 1);
    CreateConstraint(pivots[6], pivots[7], 1);
    CreateRigidBody(pivots[4], pivots[5], pivots[6], pivots[7], pivots[0]);

    for (int update = 0; update < 10; ++update) UpdateWorld();
    EXPECT_EQ(CountAllocations([] {
                  for (int update = 0; update < 200; ++update) UpdateWorld();
              }),
              0u);
    EXPECT_EQ(engine::Action::action_list.size(), 5u);
    EXPECT_EQ(engine::Entity::animate_list.size(), 2u);
}

}  // namespace
}  // namespace lumora::test
