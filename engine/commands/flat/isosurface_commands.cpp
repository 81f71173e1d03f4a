#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TFluid> CreateFluid() { return TFluid::CreateFluid(); }

std::shared_ptr<TBlob> CreateBlob(Handle<TFluid> fluid, float charge, Handle<TEntity> parent) {
    return TBlob::CreateBlob(fluid, charge, parent);
}

int FluidArray(Handle<TFluid> fluid, const float& grid, int width, int height, int depth) {
    return fluid->FluidArray(grid, width, height, depth);
}

int FluidFunction(Handle<TFluid> fluid, TFluid::FieldFunction function) {
    return fluid->FluidFunction(function);
}

int FluidThreshold(Handle<TFluid> fluid, float threshold) {
    return fluid->FluidThreshold(threshold);
}

}  // namespace lumora
