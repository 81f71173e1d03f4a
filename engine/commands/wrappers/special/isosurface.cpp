#include "engine/commands/wrappers/special/isosurface.h"

#include "engine/commands/entries/isosurface_entries.h"

namespace lumora {

std::shared_ptr<TFluid> TFluid::CreateFluid() { return CreateObject(CreateFluidEntry()); }

int TFluid::FluidArray(const float& grid, int width, int height, int depth) {
    FluidArrayEntry(object(), &grid, width, height, depth);
    return 0;
}

int TFluid::FluidFunction(FieldFunction function) {
    FluidFunctionEntry(object(), function);
    return 0;
}

int TFluid::FluidThreshold(float threshold) {
    FluidThresholdEntry(object(), threshold);
    return 0;
}

std::shared_ptr<TBlob> TBlob::CreateBlob(Handle<TFluid> fluid, float charge,
                                         Handle<TEntity> new_parent) {
    if (fluid.released()) return nullptr;
    return CreateUnder(new_parent, CreateBlobEntry, fluid->instance, charge);
}

}  // namespace lumora
