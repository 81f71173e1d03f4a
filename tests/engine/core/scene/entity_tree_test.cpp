#include <gmock/gmock.h>

#include <string>

#include "engine/core/scene/pivot.h"
#include "engine/geometry/mesh/sprite.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/engine/core/scene/tree_test.h"

namespace lumora::engine {
namespace {

using test::IsCloseTo;
using test::Items;
using testing::ElementsAre;

class EntityTree : public test::TreeTest {
protected:
    static Entity* Named(const std::string& name, Entity* parent) {
        Entity* const entity = Pivot::CreatePivot(parent);
        entity->NameEntity(name);
        return entity;
    }

    static std::string VisibleNames(Entity& from) {
        std::string names;
        from.ForEachVisibleDescendant([&](Entity& entity) { names += entity.name + ' '; });
        return names;
    }

    Entity* const top = Named("top", nullptr);
    Entity* const a = Named("a", top);
    Entity* const a1 = Named("a1", a);
    Entity* const a2 = Named("a2", a);
    Entity* const b = Named("b", top);
    Entity* const b1 = Named("b1", b);
};

/// An entity that cannot be copied.
class Unique : public Entity {
public:
    static Entity* Create(Entity* parent) { return Spawn<Unique>("Unique", parent); }

protected:
    Entity* Duplicate() override { return nullptr; }
};

TEST_F(EntityTree, FindsDescendantsDepthFirst) {
    std::vector<Entity*> numbered;
    for (int n = 0; n <= 6; ++n) {
        int counter = 0;
        numbered.push_back(top->GetChildFromAll(n, counter));
    }
    EXPECT_THAT(numbered, ElementsAre(nullptr, a, a1, a2, b, b1, nullptr));
    EXPECT_EQ(top->CountAllChildren(10), 15);
    EXPECT_THAT((std::vector{top->GetChild(0), top->GetChild(1), top->GetChild(3)}),
                ElementsAre(nullptr, a, nullptr));

    a2->NameEntity("b");
    EXPECT_EQ(top->FindChild("b"), a2);
    EXPECT_EQ(top->FindChild("B"), nullptr);
}

TEST_F(EntityTree, OnlyPivotsNameTheRootAsTheirParent) {
    Mesh* const mesh = Mesh::CreateMesh();
    EXPECT_EQ(top->GetParent(), root);
    EXPECT_EQ(top->CopyEntity()->GetParent(), root);
    EXPECT_EQ(mesh->GetParent(), nullptr);
    EXPECT_EQ(mesh->CopyEntity()->GetParent(), nullptr);
    EXPECT_EQ(root->CountChildren(), 4);
}

TEST_F(EntityTree, TheWalkShowsAHiddenEntityButNothingBelowIt) {
    a->HideEntity();
    EXPECT_EQ(VisibleNames(*top), "a b b1 ");
    EXPECT_EQ(a1->Hidden(), 1);
    a->ShowEntity();
    top->HideEntity();
    EXPECT_EQ(VisibleNames(*a), "");
}

TEST_F(EntityTree, TheWalkSurvivesChangesToTheTree) {
    std::string names;
    top->ForEachVisibleDescendant([&](Entity& entity) {
        names += entity.name + ' ';
        if (entity.name == "b1") Named("late", top);
        if (entity.name == "a" || entity.name == "b1") entity.FreeEntity();
    });
    EXPECT_EQ(names, "a b b1 late ");
}

TEST_F(EntityTree, RefusesCyclesAndNeverListsAnEntityTwice) {
    a->AddParent(a);
    a->EntityParent(a1);
    top->AddParent(b1);
    root->EntityParent(Mesh::CreateMesh());
    root->FreeEntity();
    EXPECT_EQ(VisibleNames(*root), "top a a1 a2 b b1  ");

    a1->AddParent(b);
    a->EntityParent(top);
    EXPECT_EQ(VisibleNames(*top), "b b1 a1 a a2 ");
}

TEST_F(EntityTree, SettersReachTheSubtreeOnlyForAFlagOfOne) {
    a->EntityColor(255, 51, 0, 1);
    top->EntityAlpha(0.5f, 2);
    top->EntityOrder(5, 1);
    EXPECT_FLOAT_EQ(a2->brush.green, 0.2f);
    EXPECT_EQ(b->brush.green, 1);
    EXPECT_EQ(top->brush.alpha, 0.5f);
    EXPECT_EQ(a->brush.alpha, 1);
    EXPECT_EQ(b1->order, 5);
}

TEST_F(EntityTree, ACopyStandsWhereItsLocalTransformPutsIt) {
    top->PositionEntity(100, 0, 0);
    a->PositionEntity(1, 0, 0);
    a->RotateEntity(0, 90, 0);
    a2->PositionEntity(0, 0, 2);
    Entity* const shelf = Pivot::CreatePivot();
    shelf->PositionEntity(0, 10, 0);

    const Entity* const leaf = a->CopyEntity(shelf)->GetChild(2);
    EXPECT_THAT(leaf->WorldPosition(), IsCloseTo(Vector{-1, 10, 0}));
    EXPECT_EQ((Vector{leaf->prev_x, leaf->prev_y, leaf->prev_z}), leaf->WorldPosition());
    EXPECT_EQ(leaf->prev_mat, leaf->mat);
}

TEST_F(EntityTree, ACopyJoinsItsSourcesListsAndIsShownUnpainted) {
    a->collision_type = 3;
    a->radius_y = 4;
    a->pick_mode = 2;
    a->HideEntity();
    a->EntityAlpha(0.5f);
    Entity* const copy = a->CopyEntity();
    EXPECT_THAT(Items(Entity::collision_type_list[3]), ElementsAre(copy));
    EXPECT_THAT(Items(Entity::pick_list), ElementsAre(copy));
    EXPECT_EQ(copy->radius_y, 4);
    EXPECT_EQ(copy->hide, 0);
    EXPECT_EQ(copy->brush.alpha, 1);
    EXPECT_EQ(copy->EntityClass(), "Pivot");

    copy->FreeEntity();
    EXPECT_TRUE(Entity::collision_type_list[3].empty());
    EXPECT_TRUE(Entity::pick_list.empty());
}

TEST_F(EntityTree, CopiesIntoItsOwnSubtreeAndLeavesOutWhatCannotBeCopied) {
    Entity* const unique = Unique::Create(b);
    Named("below", unique);
    EXPECT_EQ(unique->CopyEntity(), nullptr);
    top->CopyEntity(a1);
    EXPECT_EQ(VisibleNames(*a1), "top a a1 a2 b b1 ");
}

TEST_F(EntityTree, StaysWholeThroughARandomRunOfOperations) {
    constexpr int kCrowded = 150;
    for (int step = 0; step < 3000; ++step) {
        Entity* const entity = AnyEntity();
        Entity* const other = AnyEntity();
        Mesh* const mesh = entity ? entity->AsMesh() : nullptr;
        const int choice = Entity::entity_list.size() > kCrowded ? -1 : Below(9);
        if (!entity || choice == 0) {
            Mesh::CreateQuad(other);
        } else if (choice == 1) {
            Sprite::CreateSprite(Pivot::CreatePivot(other));
        } else if (choice == 2 || choice == 3) {
            entity->CopyEntity(other);
        } else if (choice == 4 && mesh) {
            mesh->RepeatMesh(other);
        } else if (choice == 5 && mesh) {
            mesh->CopyMesh(other);
        } else if (choice == 6) {
            entity->AddParent(other);
        } else if (choice == 7) {
            entity->EntityParent(other, Below(2));
        } else {
            entity->FreeEntity();
        }
        ASSERT_EQ(root->CountAllChildren(), Entity::entity_list.size());
        ASSERT_EQ(Entity::store.size(), Entity::entity_list.size());
    }
    for (Entity* entity : Entity::entity_list) {
        EXPECT_TRUE((entity->parent ? entity->GetParent() : root)->child_list.Contains(*entity));
        if (Mesh* const mesh = entity->AsMesh()) {
            EXPECT_EQ(mesh->MeshWidth(), 2);
        }
    }
}

}  // namespace
}  // namespace lumora::engine
