#include <gmock/gmock.h>

#include <vector>

#include "engine/commands/commands.h"
#include "engine/commands/entries/isosurface_entries.h"
#include "engine/special/isosurface/fluid.h"
#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using IsosurfaceCommands = CommandTest;

float Ball(float x, float y, float z) { return 2 - (x * x + y * y + (z - 5) * (z - 5)); }

TEST_F(IsosurfaceCommands, MakeFluidsAndBlobsThatDrawAndCopyFluidsAsMeshes) {
    const auto fluid = CreateFluid();
    ASSERT_NE(fluid, nullptr);
    EXPECT_EQ(EntityClass(fluid), "Fluid");
    EntityColor(fluid, 30, 180, 220);
    EntityFX(fluid, 1);
    const auto blob = CreateBlob(fluid, 1);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(EntityClass(blob), "Blob");
    PositionEntity(blob, 0, 0, 5);
    EXPECT_THAT(RenderMiddle(), IsColor(30, 180, 220));
    // A copy of a blob joins the same fluid.
    const auto twin = CopyEntity(blob);
    ASSERT_NE(std::dynamic_pointer_cast<TBlob>(twin), nullptr);
    EXPECT_EQ(fluid->object()->blob_list.size(), 2u);
    FreeEntity(twin);
    FreeEntity(blob);
    EXPECT_THAT(RenderMiddle(), IsColor(0, 0, 0));

    FluidFunction(fluid, Ball);
    FluidThreshold(fluid, 1);
    EXPECT_THAT(RenderMiddle(), IsColor(30, 180, 220));
    EXPECT_EQ(fluid->object()->threshold, 1);

    static const std::vector<float> grid(std::size_t{4} * 4 * 4, 1.0f);
    FluidArray(fluid, grid[0], 4, 4, 4);
    EXPECT_EQ(fluid->object()->field_mode, 2);

    const auto copy = CopyEntity(fluid);
    EXPECT_EQ(std::dynamic_pointer_cast<TFluid>(copy), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TMesh>(copy), nullptr);
    // Given the copy, the commands find no fluid and change nothing.
    const auto not_fluid = std::dynamic_pointer_cast<TFluid>(copy);
    EXPECT_EQ(CreateBlob(not_fluid, 1), nullptr);
    FluidThreshold(not_fluid, 3);
    // Nor do the entries, given the copy's plain mesh.
    engine::Entity* const plain = copy->instance;
    EXPECT_EQ(CreateBlobEntry(plain, 1, nullptr), nullptr);
    FluidThresholdEntry(plain, 3);
    FluidArrayEntry(plain, grid.data(), 4, 4, 4);
    FluidFunctionEntry(plain, Ball);
    EXPECT_EQ(CountSurfaces(copy), 1);
    FreeEntity(fluid);
    FluidThreshold(fluid, 3);
    EXPECT_EQ(CreateBlob(fluid, 1), nullptr);
}

}  // namespace
}  // namespace lumora::test
