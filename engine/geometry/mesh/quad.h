#pragma once

#include "engine/core/math/vector.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {

/// Adds a rectangle around the origin that reaches to `right` and `up` and shows a whole texture.
/// Its four vertices start at the lower left and run clockwise.
inline void AddQuad(Surface& surface, const Vector& right, const Vector& up, const Vector& normal) {
    const int first = surface.StoredVertices();
    const auto add_corner = [&](const Vector& position, float u, float v) {
        surface.SetNormal(surface.AddVertex(position.x, position.y, position.z, u, v), normal);
    };
    add_corner(-right - up, 0, 1);
    add_corner(-right + up, 0, 0);
    add_corner(right + up, 1, 0);
    add_corner(right - up, 1, 1);
    surface.AddTriangle(first, first + 1, first + 2);
    surface.AddTriangle(first, first + 2, first + 3);
}

}  // namespace lumora::engine
