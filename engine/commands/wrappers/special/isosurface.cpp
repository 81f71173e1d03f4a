#include "engine/commands/wrappers/special/isosurface.h"

#include "engine/commands/entries/isosurface_entries.h"

namespace lumora {

std::shared_ptr<TFluid> TFluid::CreateFluid() { return CreateObject(CreateFluidEntry()); }

void TFluid::FluidArray(const float& grid, int width, int height, int depth) {
    FluidArrayEntry(object(), &grid, width, height, depth);
}

void TFluid::FluidFunction(FieldFunction function) { FluidFunctionEntry(object(), function); }

void TFluid::FluidThreshold(float threshold) { FluidThresholdEntry(object(), threshold); }

std::shared_ptr<TBlob> TBlob::CreateBlob(Handle<TFluid> fluid, float charge,
                                         Handle<TEntity> new_parent) {
    if (fluid.released()) return nullptr;
    return CreateUnder(new_parent, CreateBlobEntry, fluid->instance, charge);
}

}  // namespace lumora
