#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "engine/core/scene/entity.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EntityCommands = WorldTest;

constexpr float kClose = 1e-3f;

TEST_F(EntityCommands, APositivePitchLooksDown) {
    const auto pivot = CreatePivot();
    RotateEntity(pivot, 20, 0, 0);
    TurnEntity(pivot, 10, 0, 0);
    EXPECT_NEAR(EntityPitch(pivot), 30, kClose);
    EXPECT_NEAR(pivot->instance->EntityPitch(), -30, kClose);
    MoveEntity(pivot, 0, 0, 2);
    EXPECT_NEAR(EntityY(pivot), -1, kClose);

    const auto level = CreatePivot();
    EXPECT_NEAR(DeltaPitch(level, pivot), -level->instance->DeltaPitch(*pivot->instance), kClose);
}

TEST_F(EntityCommands, AnyFlagButZeroMeansTheWorld) {
    const auto parent = CreatePivot();
    PositionEntity(parent, 10, 0, 0);
    ScaleEntity(parent, 2, 2, 2);
    const auto child = CreatePivot(parent);
    PositionEntity(child, 14, 0, 6, -3);
    EXPECT_NEAR(EntityX(child), 2, kClose);
    EXPECT_NEAR(EntityScaleY(child, 2), 2, kClose);
    EXPECT_NEAR(GetMatElement(child, 3, 2), -6, kClose);
    EXPECT_EQ(GetMatElement(child, 4, 0), 0);
    TFormPoint(1, 0, 0, child, nullptr);
    EXPECT_NEAR(*TEntity::tformed_x, 16, kClose);
}

TEST_F(EntityCommands, AlignToVectorTakesAFractionOfTheWay) {
    const auto pivot = CreatePivot();
    AlignToVector(pivot, -1, 0, 0, 3, 0.5f);
    EXPECT_NEAR(EntityYaw(pivot), 45, 0.01);
}

TEST_F(EntityCommands, ParentsAndChildListsFollowAMove) {
    const auto first = CreatePivot(), second = CreatePivot(), child = CreatePivot(first);
    EntityParent(child, second);
    EXPECT_EQ(child->parent, second);
    EXPECT_TRUE(first->child_list.empty());
    second->SetParent(first);
    EXPECT_THAT(TGlobal3D::root_ent->child_list.Snapshot(), ElementsAre(first));

    std::vector<std::shared_ptr<TEntity>> ancestors;
    child->ListParents(ancestors);
    EXPECT_THAT(ancestors, ElementsAre(second, first));
    EXPECT_EQ(GetParent(first), nullptr);

    EntityParent(child, nullptr);
    FreeEntity(first);
    EXPECT_EQ(child->exists, 1);
}

TEST_F(EntityCommands, QueriesDoNotWrapTheChildrenOfACopy) {
    const auto source = CreatePivot();
    NameEntity(CreateLight(1, source), "lamp");
    const auto copy = CopyEntity(source);
    EXPECT_EQ(CountChildren(copy), 1);
    EXPECT_EQ(GetChild(copy, 1), nullptr);
    EXPECT_THAT(TEntity::child_list_queue.Snapshot(), ElementsAre(copy));

    const auto lamp = TEntity::CreateObject(copy->instance->GetChild(1));
    EXPECT_EQ(FindChild(copy, "lamp"), lamp);
    EXPECT_THAT(copy->child_list.Snapshot(), ElementsAre(lamp));
    EXPECT_THAT(TEntity::child_list_queue.Snapshot(), IsEmpty());
}

TEST_F(EntityCommands, ListsAreEditedOnBothSidesButNeverIntoALoop) {
    const auto top = CreatePivot(), child = CreatePivot();
    EntityListRemove(child, TGlobal3D::root_ent->child_list);
    top->EntityListAdd(top->child_list, child);
    child->EntityListAdd(child->child_list, top);
    EXPECT_EQ(TEntity::CountAllChildren(TGlobal3D::root_ent), 2);
    EXPECT_EQ(GetChild(top, 1), child);

    EntityListRemove(top, TEntity::entity_list);
    top->EntityListAdd(TEntity::animate_list);
    EXPECT_THAT(TEntity::entity_list.Snapshot(), ElementsAre(child));
    EXPECT_EQ(engine::Entity::animate_list.front(), top->instance);
}

}  // namespace
}  // namespace lumora::test
