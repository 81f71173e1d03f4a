#include "engine/special/isosurface/field_array.h"

#include <cmath>
#include <cstddef>

namespace lumora::engine {

FieldArray* FieldArray::MakeFieldArray(const float* grid, int width, int height, int depth) {
    FieldArray* const made = store.Make<FieldArray>();
    made->grid = grid;
    made->grid_w = width;
    made->grid_h = height;
    made->grid_d = depth;
    return made;
}

float FieldArray::At(int x, int y, int z) const {
    if (x >= grid_w || y >= grid_h || z >= grid_d) return 0;
    const std::size_t w = static_cast<std::size_t>(grid_w);
    const std::size_t h = static_cast<std::size_t>(grid_h);
    return grid[static_cast<std::size_t>(x) + w * static_cast<std::size_t>(y) +
                w * h * static_cast<std::size_t>(z)];
}

float FieldArray::Sample(float x, float y, float z) const {
    if (!grid || grid_w < 1 || grid_h < 1 || grid_d < 1) return 0;
    const Matrix& m = mat;
    const float w = 1 / (m[3] + m[7] + m[11] + m[15]);
    const float gx = (m[4] * y + m[8] * -z + m[0] * x + m[12]) * w;
    const float gy = (m[5] * y + m[9] * -z + m[1] * x + m[13]) * w;
    const float gz = -(m[6] * y + m[10] * -z + m[2] * x + m[14]) * w;
    // Truncation towards zero, so that a coordinate between -1 and 0 lands in cell 0.
    if (!(gx > -1 && gx < static_cast<float>(grid_w))) return 0;
    if (!(gy > -1 && gy < static_cast<float>(grid_h))) return 0;
    if (!(gz > -1 && gz < static_cast<float>(grid_d))) return 0;
    const int ix = static_cast<int>(gx), iy = static_cast<int>(gy), iz = static_cast<int>(gz);
    const float fx = gx - static_cast<float>(ix);
    const float fy = gy - static_cast<float>(iy);
    const float fz = gz - static_cast<float>(iz);
    const auto mix = [](float lower, float upper, float f) { return (upper - lower) * f + lower; };
    const float x00 = mix(At(ix, iy, iz), At(ix + 1, iy, iz), fx);
    const float x10 = mix(At(ix, iy + 1, iz), At(ix + 1, iy + 1, iz), fx);
    const float x01 = mix(At(ix, iy, iz + 1), At(ix + 1, iy, iz + 1), fx);
    const float x11 = mix(At(ix, iy + 1, iz + 1), At(ix + 1, iy + 1, iz + 1), fx);
    return mix(mix(x00, x10, fy), mix(x01, x11, fy), fz);
}

}  // namespace lumora::engine
