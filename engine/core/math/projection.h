#pragma once

#include <array>
#include <optional>

#include "engine/core/math/matrix.h"
#include "engine/core/math/vector.h"

namespace lumora::engine {

/// x, y, width and height in pixels, counted from the window's lower left corner as GL does.
using ViewportRect = std::array<int, 4>;

/// Where a point lands in the window: x and y in pixels, z from 0 (near plane) to 1 (far plane).
/// Nothing for a point in the plane of the eye.
std::optional<Vector> Project(const Vector& point, const Matrix& modelview,
                              const Matrix& projection, const ViewportRect& viewport);

/// The reverse of `Project`. Nothing when the matrices cannot be inverted or the point lies at
/// infinity.
std::optional<Vector> UnProject(const Vector& window, const Matrix& modelview,
                                const Matrix& projection, const ViewportRect& viewport);

}  // namespace lumora::engine
