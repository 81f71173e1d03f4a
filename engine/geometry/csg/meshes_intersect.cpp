#include <algorithm>
#include <array>
#include <vector>

#include "engine/geometry/csg/csg.h"
#include "engine/geometry/csg/tri_tri_intersect.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

/// A triangle in the world, with a box that is wide enough to hold whatever the intersection test
/// counts as touching it.
struct PlacedTriangle {
    std::array<Vector, 3> corners;
    Vector low;
    Vector high;

    bool MayMeet(const PlacedTriangle& other) const {
        for (int axis = 0; axis < 3; ++axis) {
            if (high[axis] < other.low[axis] || other.high[axis] < low[axis]) return false;
        }
        return true;
    }
};

/// The triangles of every surface that has vertices or triangles; those without area are left out.
std::vector<PlacedTriangle> PlacedTriangles(const Mesh& mesh) {
    std::vector<PlacedTriangle> placed;
    for (const auto& surface : mesh.surf_list) {
        if (surface->no_verts == 0 && surface->no_tris == 0) continue;
        for (int triangle = 0; triangle < surface->StoredTriangles(); ++triangle) {
            if (!surface->IsComplete(triangle)) continue;
            PlacedTriangle world;
            const auto corners = surface->Corners(triangle);
            for (int i = 0; i < 3; ++i) {
                world.corners[i] =
                    FlipZ(mesh.mat.TransformPoint(FlipZ(surface->Position(corners[i]))));
            }
            const auto& [p0, p1, p2] = world.corners;
            const float area = (p1 - p0).Cross(p2 - p0).Length();
            if (area == 0) continue;
            // A point counts as lying in the plane when its distance times `area` is small enough.
            const float margin = kTriTriEpsilon * std::max(1.0f, 1 / area);
            world.low = Min(Min(p0, p1), p2) - Vector{margin, margin, margin};
            world.high = Max(Max(p0, p1), p2) + Vector{margin, margin, margin};
            placed.push_back(world);
        }
    }
    return placed;
}

}  // namespace

Mesh* Mesh::MeshCSG(Mesh& a, Mesh& b, int method) { return CSG::MeshCSG(a, b, method); }

int Mesh::MeshesIntersect(const Mesh& other) const {
    if (surf_list.empty()) return 0;
    const std::vector<PlacedTriangle> mine = PlacedTriangles(*this);
    const std::vector<PlacedTriangle> theirs = PlacedTriangles(other);
    if (theirs.empty()) return 0;
    PlacedTriangle all_of_theirs = theirs.front();
    for (const PlacedTriangle& b : theirs) {
        all_of_theirs.low = Min(all_of_theirs.low, b.low);
        all_of_theirs.high = Max(all_of_theirs.high, b.high);
    }
    for (const PlacedTriangle& a : mine) {
        if (!a.MayMeet(all_of_theirs)) continue;
        for (const PlacedTriangle& b : theirs) {
            if (!a.MayMeet(b)) continue;
            const auto& [a0, a1, a2] = a.corners;
            const auto& [b0, b1, b2] = b.corners;
            if (TriTriIntersect(a0, a1, a2, b0, b1, b2) ||
                TriTriIntersect(b2, b1, b0, a2, a1, a0)) {
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace lumora::engine
