#include <gtest/gtest.h>

#include "engine/core/action/action.h"
#include "engine/core/base/flags.h"
#include "engine/core/physics/constraint.h"
#include "engine/core/scene/pivot.h"
#include "tests/engine/core/scene/tree_test.h"
#include "tests/engine/engine_reset.h"

namespace lumora::test {
namespace {

using namespace engine;

class WorldUpdate : public TreeTest {
protected:
    ~WorldUpdate() override { FreeEverything(); }
};

TEST_F(WorldUpdate, ConstraintsHoldWhereTheActionsOfTheSameStepLeftTheEntities) {
    Pivot* const mover = Pivot::CreatePivot();
    Pivot* const anchor = Pivot::CreatePivot();
    anchor->PositionEntity(0, 0, 4);
    Constraint::CreateConstraint(*mover, *anchor, 4);
    Action::CreateAction(*mover, Bits(ActionType::kDrift), nullptr, 0, 0, 2, 1);

    Global3D::UpdateWorld();
    // The drift leaves them 2 apart; each end then takes a quarter of the error of the square,
    // 1.5 units, outwards.
    EXPECT_FLOAT_EQ(mover->EntityZ(1), 0.5f);
    EXPECT_FLOAT_EQ(anchor->EntityZ(1), 5.5f);
}

}  // namespace
}  // namespace lumora::test
