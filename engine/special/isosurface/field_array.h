#pragma once

#include "engine/core/scene/entity.h"

namespace lumora::engine {

/// A caller's grid of floats, sampled as a field: x fastest, then y, then z, one cell to a unit of
/// its fluid's space. It is in no list and never copied; its `mat` is the inverse of its fluid's,
/// set at every render of the fluid. The grid belongs to the caller.
class FieldArray : public Entity {
public:
    /// Not in the scene. The fluid that asked for it frees it.
    static FieldArray* MakeFieldArray(const float* grid, int width, int height, int depth);

    /// Trilinear, with every point beyond the grid counting as 0; `point` is in command
    /// coordinates of the world. A null grid, or a size below 1, gives 0 everywhere.
    float Sample(float x, float y, float z) const;

    const float* grid = nullptr;
    int grid_w = 0, grid_h = 0, grid_d = 0;

protected:
    Entity* Duplicate() override { return nullptr; }

private:
    float At(int x, int y, int z) const;
};

}  // namespace lumora::engine
