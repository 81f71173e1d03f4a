#pragma once

#include <limits>
#include <span>

#include "engine/core/math/vector.h"

namespace lumora::engine {

/// An axis-aligned box, empty at first.
struct Box {
    static constexpr int kCorners = 8;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Vector min{kInfinity, kInfinity, kInfinity};
    Vector max{-kInfinity, -kInfinity, -kInfinity};

    static constexpr Box Around(std::span<const Vector> points) {
        Box box;
        for (const Vector& point : points) box.Include(point);
        return box;
    }

    constexpr void Include(const Vector& point) {
        min = Min(min, point);
        max = Max(max, point);
    }

    /// Bits 0, 1 and 2 of `number` choose the larger x, y and z.
    constexpr Vector Corner(int number) const {
        Vector corner;
        for (int axis = 0; axis < 3; ++axis) corner[axis] = (number >> axis & 1 ? max : min)[axis];
        return corner;
    }

    /// Boxes that only touch overlap too.
    constexpr bool Overlaps(const Box& other) const {
        const Vector low = Max(min, other.min);
        const Vector high = Min(max, other.max);
        return low.x <= high.x && low.y <= high.y && low.z <= high.z;
    }
};

}  // namespace lumora::engine
