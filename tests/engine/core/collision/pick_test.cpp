#include "engine/core/collision/pick.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/geometry/mesh/mesh.h"
#include "tests/engine/core/collision/collision_test.h"
#include "tests/engine/core/math/math_matchers.h"

namespace lumora::test {
namespace {

using namespace engine;
using testing::ElementsAre;

class Picking : public CollisionTest {
protected:
    static Mesh* CubeAt(const Vector& position, int mode, Entity* parent = nullptr) {
        Mesh* const cube = Put(Mesh::CreateCube(parent), position);
        cube->EntityPickMode(mode);
        return cube;
    }
    static Entity* PickAhead() { return Pick::LinePick(0, 0, 0, 0, 0, 20); }
    static Vector Point() { return {Pick::PickedX(), Pick::PickedY(), Pick::PickedZ()}; }
};

TEST_F(Picking, FindsTheNearestShownEntityAndOfEqualsTheLater) {
    Entity* const holder = Pivot::CreatePivot();
    Entity* const nearest = CubeAt({0, 0, 5}, kAsSphere, holder);
    Entity* const earlier = CubeAt({0, 0, 9}, kAsBox);
    Entity* const later = CubeAt({0, 0, 9}, kAsBox);
    Entity* const odd = CubeAt({0, 0, 3}, 4);
    EXPECT_EQ(PickAhead(), nearest);
    holder->HideEntity();
    EXPECT_EQ(PickAhead(), later);

    earlier->EntityPickMode(0);
    earlier->EntityPickMode(kAsBox);
    nearest->EntityPickMode(kAsBox);
    EXPECT_THAT(Items(Entity::pick_list), ElementsAre(nearest, later, odd, earlier));
    EXPECT_EQ(PickAhead(), earlier);
}

TEST_F(Picking, NamesATriangleOnlyForAPolygonHit) {
    Mesh* const behind = CubeAt({0.3f, 0, 9}, kAsPolygons);
    behind->TurnEntity(0, 180, 0);
    ASSERT_EQ(PickAhead(), behind);
    EXPECT_EQ(Pick::PickedSurface(), behind->GetSurface(1));
    EXPECT_NE(Pick::PickedTriangle(), 0);

    for (const int mode : {kAsSphere, kAsBox}) {
        Mesh* const front = CubeAt({0, 0, 5}, mode);
        ASSERT_EQ(PickAhead(), front);
        EXPECT_EQ(Pick::PickedSurface(), nullptr);
        EXPECT_EQ(Pick::PickedTriangle(), 0);
    }
}

TEST_F(Picking, KeepsItsOtherResultsThroughAMissASightTestAndAFree) {
    Mesh* const cube = CubeAt({0, 0, 5}, kAsPolygons);
    Entity* const eye = Put(Pivot::CreatePivot(), {0, 5, 5});
    Entity* const below = Put(Pivot::CreatePivot(), {0, -5, 5});
    ASSERT_EQ(PickAhead(), cube);

    EXPECT_EQ(Pick::EntityVisible(*eye, *below), 0);
    EXPECT_EQ(Pick::EntityVisible(*eye, *cube), 1);
    EXPECT_EQ(Pick::EntityVisible(*eye, *root), 1);
    EXPECT_FLOAT_EQ(Pick::PickedTime(), 0.2f);

    cube->FreeEntity();
    EXPECT_EQ(Pick::PickedEntity(), nullptr);
    EXPECT_EQ(Pick::PickedSurface(), nullptr);
    EXPECT_FLOAT_EQ(Pick::PickedTime(), 0.2f);

    EXPECT_EQ(PickAhead(), nullptr);
    EXPECT_EQ(Pick::PickedTime(), 1);
    EXPECT_THAT(Point(), IsCloseTo(Vector{0, 0, 4}));
    EXPECT_EQ(Pick::PickedNZ(), -1);
}

TEST_F(Picking, RunsAlongAnEntitysOwnAxisOrWithAThickness) {
    Entity* const ball = CubeAt({-5, 0, 0}, kAsSphere);
    Entity* const eye = Pivot::CreatePivot();
    eye->TurnEntity(0, 90, 0);
    EXPECT_EQ(Pick::EntityPick(*eye, 3.9f), nullptr);
    EXPECT_EQ(Pick::EntityPick(*eye, 4.1f), ball);

    EXPECT_EQ(Pick::LinePick(0, 1.2f, 0, -10, 0, 0), nullptr);
    EXPECT_EQ(Pick::LinePick(0, 1.2f, 0, -10, 0, 0, 0.5f), ball);
    EXPECT_THAT(Point(), IsCloseTo(Vector{-4.4f, 0.8f, 0}));
}

}  // namespace
}  // namespace lumora::test
