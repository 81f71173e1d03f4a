#pragma once

#include "engine/core/math/vector.h"

namespace lumora::engine {

/// A segment that is travelled from time 0 to time 1.
struct Line {
    Vector origin;
    Vector direction;  ///< From the start to the end.

    static constexpr Line Between(const Vector& start, const Vector& end) {
        return {start, end - start};
    }

    constexpr void Set(const Vector& start, const Vector& move) { *this = {start, move}; }
    constexpr Vector At(float time) const { return origin + direction * time; }
};

}  // namespace lumora::engine
