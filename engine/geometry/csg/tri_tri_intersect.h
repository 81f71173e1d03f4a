#pragma once

#include "engine/core/math/vector.h"

namespace lumora::engine {

/// The signed distances of points to a plane, times the length of its normal, below which a point
/// counts as lying in the plane.
inline constexpr float kTriTriEpsilon = 1e-6f;

/// Whether two triangles meet, touching included: each is tested against the other's plane, and
/// then their spans on the line where the two planes meet are compared.
bool TriTriIntersect(const Vector& v0, const Vector& v1, const Vector& v2, const Vector& u0,
                     const Vector& u1, const Vector& u2);

/// Whether two triangles in one plane, whose normal is `normal`, overlap: seen along the axis in
/// which the normal is largest, an edge of one crosses an edge of the other, or a corner of one
/// lies inside the other.
bool TriTriCoplanar(const Vector& normal, const Vector& v0, const Vector& v1, const Vector& v2,
                    const Vector& u0, const Vector& u1, const Vector& u2);

}  // namespace lumora::engine
