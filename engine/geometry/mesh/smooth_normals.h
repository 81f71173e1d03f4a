#pragma once

#include <span>

#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {

/// Gives each vertex the mean direction of the triangles that touch its position, in any of the
/// surfaces. Positions within a millionth of each other on every axis count as one.
///
/// Triangles weigh the same whatever their size; one without area, or with a missing vertex, counts
/// for nothing. A vertex left without a direction keeps the normal it had.
void SmoothNormals(std::span<Surface* const> surfaces);

}  // namespace lumora::engine
