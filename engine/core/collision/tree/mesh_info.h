#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/collision/sweep/transform.h"
#include "engine/core/math/vector.h"

namespace lumora::engine {

class Surface;

struct ColliderTriangle {
    int surface = 0;  ///< Counted from 1; 0 for geometry that is no surface of a mesh.
    std::uint32_t vert0 = 0, vert1 = 0, vert2 = 0;
    int index = 0;  ///< Within its surface, counted from 0.
};

/// The triangles that a `MeshCollider` is built from, with z pointing into the screen. Their
/// corners run as `Surface::AddTriangle` takes them.
struct MeshInfo {
    /// Keeps the storage, so that filling the record again allocates nothing.
    void Clear() {
        triangles.clear();
        vertices.clear();
    }

    void AddVertex(float x, float y, float z) { vertices.push_back({x, y, z}); }
    /// The corners count all vertices of the record, also those still to be added.
    void AddTriangle(int index, std::uint32_t vert0, std::uint32_t vert1, std::uint32_t vert2,
                     int surface) {
        triangles.push_back({surface, vert0, vert1, vert2, index});
    }
    /// Adds the surface's vertices, moved by `placement`, and its complete triangles.
    void AddSurface(const Surface& source, int surface, const Transform& placement = {});

    std::vector<ColliderTriangle> triangles;
    std::vector<Vector> vertices;
};

}  // namespace lumora::engine
