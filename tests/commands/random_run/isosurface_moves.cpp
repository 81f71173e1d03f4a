#include <array>

#include "engine/special/isosurface/fluid.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

/// Outlives every render, as a fluid's grid must.
const std::array<float, std::size_t{5}* 4 * 3> kGrid = [] {
    std::array<float, std::size_t{5} * 4 * 3> grid{};
    for (std::size_t n = 0; n < grid.size(); ++n) grid[n] = static_cast<float>(n % 7) / 3;
    return grid;
}();

float Wavy(float x, float y, float z) { return x * x - y + z * 0.25f; }

/// The field is sampled thousands of times a render, so it meddles rarely.
constexpr int kMeddleOneIn = 3000;

float MeddlingField(float x, float y, float z) {
    RandomRun* const run = RandomRun::Current();
    if (run && run->OneIn(kMeddleOneIn)) run->Meddle();
    return Wavy(x, y, z);
}

TFluid::FieldFunction AnyField(RandomRun& run) {
    switch (run.Int(0, 3)) {
        case 0: return Wavy;
        case 1: return MeddlingField;
        case 2: return nullptr;
        default: return engine::Fluid::BlobFieldFunction;
    }
}

/// Every fluid is polygonised anew for every camera at every render, which is what the run's
/// time goes on; a few of them reach every path as well as many would.
constexpr int kMostFluids = 2;

int CountFluids() {
    int fluids = 0;
    for (const engine::Entity* entity : engine::Entity::entity_list) {
        if (dynamic_cast<const engine::Fluid*>(entity)) ++fluids;
    }
    return fluids;
}

void MakeFluid(RandomRun& run) {
    if (!RandomRun::HasRoom() || CountFluids() >= kMostFluids) return;
    const auto fluid = CreateFluid();
    if (!fluid) return;
    FluidThreshold(fluid, run.Float(2));
    run.Keep(fluid);
}

void MakeBlob(RandomRun& run) {
    if (!RandomRun::HasRoom()) return;
    // Often something that is no fluid, such as a fluid's copy.
    const auto fluid =
        run.OneIn(3) ? std::dynamic_pointer_cast<TFluid>(run.Pick()) : run.Pick<TFluid>();
    const auto blob = CreateBlob(fluid, run.Float(3), run.Parent());
    if (!blob) return;
    PositionEntity(blob, run.Float(), run.Float(), run.Float());
    run.Keep(blob);
}

void SetFluid(RandomRun& run) {
    const auto fluid = run.Pick<TFluid>();
    switch (run.Int(0, 3)) {
        case 0: FluidThreshold(fluid, run.Float(3)); return;
        case 1: FluidFunction(fluid, AnyField(run)); return;
        case 2: FluidArray(fluid, kGrid[0], run.Int(0, 5), run.Int(-1, 4), run.Int(0, 3)); return;
        default: EntityFX(fluid, run.Int(0, 31));
    }
}

void Check(RandomRun& run) {
    ExpectMapped<TFluid>(run);
    ExpectMapped<TBlob>(run);
}

const MoveFamily kIsosurfaceMoves(
    {
        {"CreateFluid", MakeFluid, 2},
        {"CreateBlob", MakeBlob, 3},
        {"fluid settings", SetFluid, 3},
    },
    Check);

}  // namespace
}  // namespace lumora::test
