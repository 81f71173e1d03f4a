#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/action/action.h"
#include "engine/core/base/flags.h"
#include "engine/core/physics/constraint.h"
#include "engine/core/physics/rigid_body.h"
#include "engine/core/scene/pivot.h"
#include "engine/core/world/global3d.h"
#include "tests/engine/core/animation/animation_test.h"
#include "tests/engine/core/math/math_matchers.h"

namespace lumora::test {
namespace {

using namespace engine;

class Physics : public AnimationTest {
protected:
    static Pivot* At(const Vector& position) {
        Pivot* const pivot = Pivot::CreatePivot();
        pivot->PositionEntity(position.x, position.y, position.z);
        return pivot;
    }

    static float Apart(const Entity& first, const Entity& second) {
        return first.WorldPosition().Distance(second.WorldPosition());
    }
};

TEST_F(Physics, OnePassTakesBothEndsMostOfTheWay) {
    Pivot* const a = At({0, 0, 0});
    Pivot* const b = At({4, 0, 0});
    Constraint::CreateConstraint(*a, *b, 2);
    Constraint::UpdateConstraints();
    EXPECT_THAT(a->WorldPosition(), IsCloseTo(Vector{0.75f, 0, 0}));
    EXPECT_THAT(b->WorldPosition(), IsCloseTo(Vector{3.25f, 0, 0}));
    EXPECT_EQ(a->px, 0);  // Only the world matrix moves.

    Pivot* const c = At({0, 8, 0});
    Pivot* const d = At({0, 0, 0});
    Constraint::CreateConstraint(*c, *d, 0);
    for (const float expected : {4.0f, 2.0f, 1.0f}) {
        Constraint::UpdateConstraints();
        EXPECT_FLOAT_EQ(Apart(*c, *d), expected);
    }
}

TEST_F(Physics, ConstraintsHoldAShapeThatIsDragged) {
    // A tetrahedron of edge 2 from points thrown at random, then pulled along by one corner.
    constexpr int kCorners = 4;
    std::vector<Pivot*> corners;
    corners.reserve(kCorners);
    for (int i = 0; i < kCorners; ++i) corners.push_back(At(VectorBetween(-3, 3)));
    for (int i = 0; i < kCorners; ++i) {
        for (int j = i + 1; j < kCorners; ++j)
            Constraint::CreateConstraint(*corners[i], *corners[j], 2);
    }
    const auto worst_error = [&] {
        float worst = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                worst = std::max(worst, std::abs(Apart(*corners[i], *corners[j]) - 2));
            }
        }
        return worst;
    };
    for (int update = 0; update < 300; ++update) Global3D::UpdateWorld();
    EXPECT_LT(worst_error(), 1e-3f);

    const auto centre = [&] {
        Vector sum;
        for (const Pivot* corner : corners) sum += corner->WorldPosition();
        return sum / 4;
    };
    Action::CreateAction(*corners[0], Bits(ActionType::kDrift), nullptr, 0.02f, 0, 0, 0);
    const Vector start = centre();
    float worst = 0;
    for (int update = 0; update < 500; ++update) {
        Global3D::UpdateWorld();
        worst = std::max(worst, worst_error());
    }
    EXPECT_LT(worst, 0.02f);
    // Each rod pulls its ends equally, so the centre goes a quarter of the corner's way.
    EXPECT_THAT(centre() - start, IsCloseTo(Vector{2.5f, 0, 0}, 1e-3f));
}

TEST_F(Physics, NothingMovesWhenBothEndsCoincideOrOneIsGone) {
    Pivot* const a = At({1, 2, 3});
    Pivot* const b = At({1, 2, 3});
    Pivot* const c = At({5, 0, 0});
    Constraint* const same = Constraint::CreateConstraint(*a, *b, 1);
    Constraint* const orphan = Constraint::CreateConstraint(*b, *c, 1);
    c->FreeEntity();
    EXPECT_EQ(orphan->ent2, nullptr);
    for (int update = 0; update < 3; ++update) Global3D::UpdateWorld();
    EXPECT_THAT(a->WorldPosition(), IsCloseTo(Vector{1, 2, 3}));
    EXPECT_THAT(b->WorldPosition(), IsCloseTo(Vector{1, 2, 3}));
    EXPECT_EQ(Constraint::constraint_list.size(), 2u);
    orphan->FreeConstraint();
    same->FreeConstraint();
    EXPECT_TRUE(Constraint::constraint_list.empty());
}

TEST_F(Physics, RigidBodyTakesItsAxesFromFourPoints) {
    Pivot* const body = Pivot::CreatePivot();
    Pivot* const child = Pivot::CreatePivot(body);
    child->PositionEntity(1, 1, 1);
    // In GL's terms the z point is at (0, 0, 3).
    RigidBody::CreateRigidBody(*body, *At({0, 0, 0}), *At({2, 0, 0}), *At({0, 1, 0}),
                               *At({0, 0, -3}));
    Global3D::UpdateWorld();
    Matrix expected;
    expected.SetRow(0, {2, 0, 0});
    expected.SetRow(2, {0, 0, -3});
    EXPECT_THAT(body->mat, IsCloseTo(expected));
    EXPECT_THAT(child->WorldPosition(), IsCloseTo(Vector{2, 1, -3}));  // The child follows.
    EXPECT_EQ(body->px, 0);
}

TEST_F(Physics, RigidBodyOfCoincidentPointsIsFlatAndOneOfAFreedPointStays) {
    Pivot* const body = Pivot::CreatePivot();
    Pivot* const point = At({1, 2, 3});
    RigidBody::CreateRigidBody(*body, *point, *point, *point, *point);
    Global3D::UpdateWorld();
    Matrix expected;
    for (int row = 0; row < 3; ++row) expected.SetRow(row, {});
    expected.SetTranslate({1, 2, -3});
    EXPECT_THAT(body->mat, IsCloseTo(expected));

    Pivot* const other = Pivot::CreatePivot();
    Pivot* const gone = At({4, 4, 4});
    RigidBody* const orphan =
        RigidBody::CreateRigidBody(*other, *At({}), *At({1, 0, 0}), *gone, *At({0, 0, 1}));
    gone->FreeEntity();
    Global3D::UpdateWorld();
    EXPECT_THAT(other->mat, IsCloseTo(Matrix{}));
    EXPECT_EQ(RigidBody::rigid_body_list.size(), 2u);
    orphan->FreeRigidBody();
    EXPECT_EQ(RigidBody::rigid_body_list.size(), 1u);
}

}  // namespace
}  // namespace lumora::test
