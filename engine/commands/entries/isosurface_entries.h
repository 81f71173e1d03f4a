#pragma once

#include "engine/special/isosurface/blob.h"
#include "engine/special/isosurface/fluid.h"

namespace lumora {

// Each takes any entity and does nothing unless it really is a fluid: a copy of a fluid is a
// plain mesh.

inline engine::Fluid* CreateFluidEntry() { return engine::Fluid::CreateFluid(); }

inline engine::Blob* CreateBlobEntry(engine::Entity* fluid, float charge, engine::Entity* parent) {
    engine::Fluid* const owner = dynamic_cast<engine::Fluid*>(fluid);
    return owner ? engine::Blob::CreateBlob(owner, charge, parent) : nullptr;
}

inline void FluidArrayEntry(engine::Entity* fluid, const float* grid, int width, int height,
                            int depth) {
    if (auto* const owner = dynamic_cast<engine::Fluid*>(fluid)) {
        owner->FluidArray(grid, width, height, depth);
    }
}

inline void FluidFunctionEntry(engine::Entity* fluid, engine::Fluid::FieldFunction function) {
    if (auto* const owner = dynamic_cast<engine::Fluid*>(fluid)) owner->FluidFunction(function);
}

inline void FluidThresholdEntry(engine::Entity* fluid, float threshold) {
    if (auto* const owner = dynamic_cast<engine::Fluid*>(fluid)) owner->FluidThreshold(threshold);
}

}  // namespace lumora
