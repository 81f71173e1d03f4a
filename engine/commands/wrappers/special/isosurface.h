#pragma once

#include <memory>

#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// A surface rebuilt at every render where a field equals its threshold: by default the field of
/// its blobs. Its copies are plain meshes. commands.h tells what the operations do.
class TFluid : public EntityKind<TFluid, engine::Fluid, TMesh, TMesh> {
public:
    using FieldFunction = float (*)(float x, float y, float z);

    static std::shared_ptr<TFluid> CreateFluid();

    /// `grid` is the first of the caller's `width` × `height` × `depth` floats, which must outlive
    /// the renders.
    void FluidArray(const float& grid, int width, int height, int depth);
    void FluidFunction(FieldFunction function);
    void FluidThreshold(float threshold);
};

/// A charge in its fluid's field.
class TBlob : public EntityKind<TBlob, engine::Blob> {
public:
    /// Null when `fluid` is no fluid.
    static std::shared_ptr<TBlob> CreateBlob(Handle<TFluid> fluid, float charge,
                                             Handle<TEntity> new_parent = nullptr);
};

}  // namespace lumora
