#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/collision/sweep/transform.h"
#include "engine/core/math/vector.h"

namespace lumora::engine {

/// The most that a few steps of arithmetic on `v` can be off by.
inline float RoundingError(const Vector& v) {
    constexpr float kPerUnit = 2 * std::numeric_limits<float>::epsilon();
    return kPerUnit * (std::abs(v.x) + std::abs(v.y) + std::abs(v.z));
}

/// A flat, convex polygon with a front side.
template <std::size_t kCorners>
struct Face {
    explicit Face(const std::array<Vector, kCorners>& outline)
        : corners(outline),
          normal((outline[1] - outline[0]).Cross(outline[2] - outline[0]).Normalized()) {}

    /// Edge n runs from corner n to this corner.
    const Vector& EdgeEnd(std::size_t edge) const { return corners[(edge + 1) % kCorners]; }

    /// The unit vector in the face's plane that points from an edge into the face.
    Vector Inward(std::size_t edge) const {
        return normal.Cross(EdgeEnd(edge) - corners[edge]).Normalized();
    }

    /// Whether `point`, known to within `error`, lies straight above or below the face. A point
    /// in doubt does, so that nothing slips through the seam between two faces.
    bool Covers(const Vector& point, float error) const {
        for (std::size_t edge = 0; edge < kCorners; ++edge) {
            const Vector offset = point - corners[edge];
            if (!(Inward(edge).Dot(offset) >= -error - RoundingError(offset))) return false;
        }
        return true;
    }

    std::array<Vector, kCorners> corners;
    Vector normal;  ///< Of length 1, or 0 for a face without area.
};

using TriangleCorners = std::array<Vector, 3>;

inline TriangleCorners Placed(const TriangleCorners& corners, const Transform& placement) {
    return {placement * corners[0], placement * corners[1], placement * corners[2]};
}

}  // namespace lumora::engine
