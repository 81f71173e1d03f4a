#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/scene/pivot.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/engine/core/scene/tree_test.h"

namespace lumora::engine {
namespace {

using test::IsCloseTo;

constexpr float kTolerance = 2e-3f;

Matrix Plane(int from, int to, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    Matrix turn;
    turn(from, from) = turn(to, to) = std::cos(radians);
    turn(from, to) = std::sin(radians);
    turn(to, from) = -std::sin(radians);
    return turn;
}
Matrix Pitch(float degrees) { return Plane(1, 2, degrees); }
Matrix Yaw(float degrees) { return Plane(2, 0, degrees); }
Matrix Roll(float degrees) { return Plane(0, 1, degrees); }
Matrix Euler(const Vector& a) { return Roll(a.z) * Pitch(a.x) * Yaw(a.y); }

/// What a turn by an angle is: not 0, nor what is not a number.
bool IsTurn(float angle) { return std::abs(angle) > 0; }

Vector Apply(const Matrix& m, const Vector& point) { return FlipZ(m.TransformPoint(FlipZ(point))); }

class EntityTransform : public test::TreeTest {
protected:
    /// A forest with turns and uneven, sometimes mirrored scales. Every entity is placed after its
    /// children were made. Gives the world matrices as plain products.
    std::map<Entity*, Matrix> MakeForest() {
        for (int i = 0; i < 40; ++i) Pivot::CreatePivot(AnyEntity());
        std::map<Entity*, Matrix> world = {{root, {}}};
        for (Entity* entity : Entity::entity_list) {
            const Vector p = VectorBetween(-3, 3);
            const Vector a = VectorBetween(-180, 180);
            const Vector s = VectorBetween(0.6f, 1.5f) * Vector{Below(4) ? 1.0f : -1.0f, 1, 1};
            entity->PositionEntity(p.x, p.y, p.z);
            entity->RotateEntity(a.x, a.y, a.z);
            entity->ScaleEntity(s.x, s.y, s.z);
            world[entity] = Matrix::FromAxes({s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}) * Euler(a) *
                            Matrix::FromAxes({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, FlipZ(p)) *
                            world.at(entity->parent);
        }
        world.erase(root);
        return world;
    }

    /// A child of a turned, evenly scaled parent away from the origin.
    static Entity* MakeChild() {
        Entity* const parent = Pivot::CreatePivot();
        parent->PositionEntity(1, 2, 3);
        parent->RotateEntity(25, -70, 40);
        parent->ScaleEntity(2, 2, 2);
        return Pivot::CreatePivot(parent);
    }
};

TEST_F(EntityTransform, WorldMatricesAndConversionsAgreeWithPlainProducts) {
    const auto world = MakeForest();
    for (const auto& [entity, expected] : world) {
        EXPECT_THAT(entity->mat, IsCloseTo(expected, kTolerance));
        EXPECT_THAT(entity->MQ_GetInvMatrix(), IsCloseTo(*expected.Inverse(), kTolerance));
        EXPECT_THAT(entity->MQ_GetScaleXYZ(), IsCloseTo(expected.GetMatrixScale(), kTolerance));

        Entity* const other = AnyEntity();
        const Matrix between = other ? expected * *world.at(other).Inverse() : expected;
        const Vector p = VectorBetween(-2, 2);
        const Vector direction = Apply(between, p) - Apply(between, {});
        EXPECT_THAT(Entity::TFormPoint(p.x, p.y, p.z, entity, other),
                    IsCloseTo(Apply(between, p), kTolerance));
        EXPECT_THAT(Entity::TFormVector(p.x, p.y, p.z, entity, other),
                    IsCloseTo(direction, kTolerance));
        Entity::TFormNormal(p.x, p.y, p.z, entity, other);
        EXPECT_THAT((Vector{Entity::TFormedX(), Entity::TFormedY(), Entity::TFormedZ()}),
                    IsCloseTo(direction.Normalized(), kTolerance));
    }
}

TEST_F(EntityTransform, GlobalReparentingMovesNothingHoweverOftenItIsDone) {
    const auto world = MakeForest();
    for (int i = 0; i < 200; ++i) {
        if (Entity* const entity = AnyEntity()) entity->EntityParent(AnyEntity(), 1);
    }
    for (const auto& [entity, expected] : world) {
        EXPECT_THAT(entity->mat, IsCloseTo(expected, kTolerance));
    }
    for (Entity* entity : Entity::entity_list) {
        entity->PositionEntity(4, 5, 6, 1);
        EXPECT_THAT(entity->WorldPosition(), IsCloseTo(Vector{4, 5, 6}, kTolerance));
    }
}

TEST_F(EntityTransform, ReparentingKeepsEitherTheLocalOrTheWorldTransform) {
    Entity* const child = MakeChild();
    Entity* const parent = child->parent;
    child->ScaleEntity(-3, 1, 1);
    const Matrix world = child->mat;

    child->EntityParent(nullptr, 0);
    EXPECT_EQ(child->WorldPosition(), Vector{});
    child->EntityParent(parent, 0);
    EXPECT_EQ(child->mat, world);

    child->EntityParent(nullptr, 2);
    EXPECT_THAT(child->mat, IsCloseTo(world));
    EXPECT_EQ(child->WorldScale(), (Vector{1, 1, 1}));
    EXPECT_EQ(root->child_list.back(), child);
}

TEST_F(EntityTransform, TurnsAboutItsOwnAxesOrTheParents) {
    Entity* const entity = MakeChild();
    const Vector start{10, 20, 30};
    entity->RotateEntity(start.x, start.y, start.z);
    entity->TurnEntity(40, 50, 60);
    EXPECT_THAT(entity->rotmat, IsCloseTo(Roll(60) * Yaw(50) * Pitch(40) * Euler(start)));

    entity->RotateEntity(start.x, start.y, start.z);
    entity->TurnEntity(40, NAN, 60, 1);
    EXPECT_THAT(entity->rotmat, IsCloseTo(Euler(start) * Pitch(40) * Roll(60)));
    EXPECT_THAT(entity->mat, IsCloseTo(entity->rotmat * entity->parent->mat));
}

TEST_F(EntityTransform, TurnsAsItsSingleTurnsInOrderWhateverTheAnglesParentAndScale) {
    // Each turn is made twice, so that the second meets the turn that the first left behind, and
    // each set of angles is made about the entity's own axes and then the parent's.
    const Vector turns[] = {{0, 1, 0},     {0, -1, 0},    {1, 0, 0},       {0, 0, -179},
                            {0, 180, 0},   {90, 0, 0},    {0, 0, 360},     {1e-3f, 0, 0},
                            {30, -45, 60}, {-170, 10, 0}, {0, 89.5f, -90}, {NAN, 45, -5}};
    Entity* const parent = Pivot::CreatePivot();
    parent->RotateEntity(25, -70, 40);
    parent->ScaleEntity(-2, 0.5f, 3);
    for (Entity* const above : {static_cast<Entity*>(nullptr), parent}) {
        for (const Vector& turn : turns) {
            for (const int global : {0, 1}) {
                Entity* const fast = Pivot::CreatePivot(above);
                Entity* const plain = Pivot::CreatePivot(above);
                const Vector p = VectorBetween(-3, 3);
                const Vector a = VectorBetween(-180, 180);
                const Vector s = VectorBetween(0.6f, 1.5f) * Vector{-1, 1, 1};
                for (Entity* const entity : {fast, plain}) {
                    entity->PositionEntity(p.x, p.y, p.z);
                    entity->RotateEntity(a.x, a.y, a.z);
                    entity->ScaleEntity(s.x, s.y, s.z);
                }
                const bool one_axis = IsTurn(turn.x) + IsTurn(turn.y) + IsTurn(turn.z) == 1;
                for (int twice = 0; twice < 2; ++twice) {
                    fast->TurnEntity(turn.x, turn.y, turn.z, global);
                    if (IsTurn(turn.x)) plain->MQ_Turn(turn.x, 1, 0, 0, global);
                    if (IsTurn(turn.y)) plain->MQ_Turn(turn.y, 0, 1, 0, global);
                    if (IsTurn(turn.z)) plain->MQ_Turn(turn.z, 0, 0, 1, global);
                    plain->MQ_Update();
                }
                const auto label = testing::Message()
                                   << turn.x << " " << turn.y << " " << turn.z
                                   << (global ? " global" : "") << (above ? " parented" : "");
                if (one_axis) {
                    EXPECT_EQ(fast->rotmat, plain->rotmat) << label;
                    EXPECT_EQ(fast->mat, plain->mat) << label;
                } else {
                    EXPECT_THAT(fast->rotmat, IsCloseTo(plain->rotmat, 1e-5f)) << label;
                    EXPECT_THAT(fast->mat, IsCloseTo(plain->mat, 1e-4f)) << label;
                }
                const Matrix world = Matrix::FromAxes({s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}) *
                                     fast->rotmat *
                                     Matrix::FromAxes({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, FlipZ(p)) *
                                     (above ? above->mat : Matrix{});
                EXPECT_THAT(fast->mat, IsCloseTo(world, 1e-4f)) << label;
            }
        }
    }
}

TEST_F(EntityTransform, MovesAlongItsOwnAxesAndTranslatesAlongTheParents) {
    Entity* const entity = MakeChild();
    entity->ScaleEntity(5, 5, 5);
    entity->RotateEntity(0, 90, 0);
    entity->MoveEntity(0, 0, 1);
    EXPECT_THAT(entity->LocalPosition(), IsCloseTo(Vector{-1, 0, 0}));
    entity->TranslateEntity(0, 0, 1);
    EXPECT_THAT(entity->WorldPosition(), IsCloseTo(Apply(entity->parent->mat, {-1, 0, 1})));

    entity->PositionEntity(7, 8, 9, 2);
    EXPECT_EQ(entity->LocalPosition(), (Vector{7, 8, 9})) << "only a flag of 1 means the world";
    const Matrix placed = entity->mat;
    entity->PositionEntity(0, 0, 0);
    entity->MQ_SetMatrix(placed);
    EXPECT_THAT(entity->LocalPosition(), IsCloseTo(Vector{7, 8, 9}));
}

TEST_F(EntityTransform, GlobalRotationAndScaleReadBack) {
    Entity* const entity = Pivot::CreatePivot(MakeChild());
    entity->RotateEntity(10, 20, 30, 1);
    EXPECT_THAT((Vector{entity->EntityPitch(1), entity->EntityYaw(1), entity->EntityRoll(1)}),
                IsCloseTo(Vector{10, 20, 30}, kTolerance));
    EXPECT_THAT(entity->MQ_GetScaleXYZ(), IsCloseTo(Vector{2, 2, 2}));
    EXPECT_EQ(entity->EntityYaw(2), entity->EntityYaw(0));

    entity->parent->ScaleEntity(1, 0, 0.25f);
    entity->ScaleEntity(4, 5, 6, 1);
    EXPECT_EQ((Vector{entity->sx, entity->sy, entity->sz}), (Vector{2, 5, 12}));
    EXPECT_EQ(entity->EntityScaleZ(1), 6);
    EXPECT_TRUE(Entity::TFormPoint(1, 1, 1, nullptr, entity).IsFinite());
}

TEST_F(EntityTransform, ReadsBackTheAnglesItWasTurnedBy) {
    struct Case {
        Vector turn, angles;
    };
    // Beyond 90 the pitch comes back as another set of angles for the same rotation, and its half
    // turns read as 180, never -180.
    const Case cases[] = {{{10, 20, 30}, {10, 20, 30}},
                          {{120, 0, 0}, {60, 180, 180}},
                          {{150, 0, 0}, {30, 180, 180}},
                          {{-120, 0, 0}, {-60, 180, 180}},
                          {{0, 180, 0}, {0, 180, 0}}};
    Entity* const entity = Pivot::CreatePivot();
    for (const auto& [turn, angles] : cases) {
        entity->RotateEntity(turn.x, turn.y, turn.z);
        EXPECT_THAT((Vector{entity->EntityPitch(), entity->EntityYaw(), entity->EntityRoll()}),
                    IsCloseTo(angles, kTolerance))
            << turn.x << " " << turn.y << " " << turn.z;
    }
}

TEST_F(EntityTransform, PointsAtATarget) {
    Entity* const entity = MakeChild();
    Entity* const target = Pivot::CreatePivot();
    target->PositionEntity(4, 6, 15);
    EXPECT_FLOAT_EQ(entity->EntityDistance(*target), 13);
    entity->PointEntity(*target, 15);
    EXPECT_THAT(Entity::TFormNormal(0, 0, 13, entity, nullptr), IsCloseTo(Vector{3, 4, 12} / 13));
    EXPECT_NEAR(entity->DeltaYaw(*target), 0, kTolerance);
    EXPECT_NEAR(entity->DeltaPitch(*target), 0, kTolerance);

    target->RotateEntity(0, 170, 0);
    entity->PositionEntity(4 + 0.17365f, 6, 15 - 0.98481f, 1);
    EXPECT_NEAR(target->DeltaYaw(*entity), -340, 0.01f);
}

TEST_F(EntityTransform, AlignsAnAxisWithAWorldDirectionUnderAnyAncestors) {
    MakeForest();
    for (Entity* entity : Entity::entity_list) {
        const Vector to = VectorBetween(-1, 1);
        const int axis = Below(3);
        entity->AlignToVector(to.x, to.y, to.z, axis + 1);
        Vector unit;
        unit[axis] = 1;
        EXPECT_THAT(Entity::TFormNormal(unit.x, unit.y, unit.z, entity, nullptr),
                    IsCloseTo(to.Normalized(), kTolerance));
    }
}

TEST_F(EntityTransform, TurnsAnAxisOntoItsOppositeByAFixedHalfTurn) {
    struct Case {
        Vector to;
        int axis;
        Matrix turned;
    };
    const Case cases[] = {
        {{0, 0, -1}, 3, Matrix::FromAxes({1, 0, 0}, {0, -1, 0}, {0, 0, -1})},
        {{-1, 0, 0}, 1, Matrix::FromAxes({-1, 0, 0}, {0, 1, 0}, {0, 0, -1})},
    };
    for (const auto& [to, axis, turned] : cases) {
        Entity* const entity = Pivot::CreatePivot();
        entity->AlignToVector(to.x, to.y, to.z, axis);
        EXPECT_THAT(entity->rotmat, IsCloseTo(turned)) << "axis " << axis;
    }
}

TEST_F(EntityTransform, AlignsPartlyAndIgnoresWhatHasNoDirection) {
    Entity* const entity = Pivot::CreatePivot();
    entity->AlignToVector(1, 0, 0, 3, 0.5f);
    EXPECT_THAT(entity->rotmat, IsCloseTo(Yaw(-45)));

    const Matrix before = entity->rotmat;
    entity->AlignToVector(0, 1, 0, 4);
    entity->AlignToVector(0, 0, 0, 1);
    entity->AlignToVector(NAN, 0, 0, 1);
    entity->ScaleEntity(0, 1, 1);
    entity->AlignToVector(0, 1, 0, 1);
    EXPECT_EQ(entity->rotmat, before);
    EXPECT_EQ(Entity::TFormNormal(1, 0, 0, entity, nullptr), Vector{});
}

}  // namespace
}  // namespace lumora::engine
