#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TFluid> CreateFluid() { return TFluid::CreateFluid(); }

std::shared_ptr<TBlob> CreateBlob(Handle<TFluid> fluid, float charge, Handle<TEntity> parent) {
    return TBlob::CreateBlob(fluid, charge, parent);
}

void FluidArray(Handle<TFluid> fluid, const float& grid, int width, int height, int depth) {
    fluid->FluidArray(grid, width, height, depth);
}

void FluidFunction(Handle<TFluid> fluid, TFluid::FieldFunction function) {
    fluid->FluidFunction(function);
}

void FluidThreshold(Handle<TFluid> fluid, float threshold) { fluid->FluidThreshold(threshold); }

}  // namespace lumora
