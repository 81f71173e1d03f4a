#pragma once

#include "engine/core/math/vector.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {

/// An axis-aligned box around vertices. It starts inside out, so that the first vertex sets it.
struct Bounds {
    static constexpr float kFar = 1e9f;

    void Include(const Surface& surface) {
        const int vertices = surface.StoredVertices();
        for (int vertex = 0; vertex < vertices; ++vertex) {
            const Vector position = surface.Position(vertex);
            min = Min(min, position);
            max = Max(max, position);
        }
    }

    /// Negative while the box holds nothing.
    Vector Size() const { return max - min; }

    Vector min{kFar, kFar, kFar};
    Vector max{-kFar, -kFar, -kFar};
};

}  // namespace lumora::engine
