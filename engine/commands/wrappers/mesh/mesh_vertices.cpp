#include "engine/commands/wrappers/mesh/mesh.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/core/base/flags.h"
#include "engine/core/math/vector.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora {
namespace {

using engine::Vector;

constexpr int kAxes = 3;

/// The counts may have been written apart from the arrays.
int StoredVertices(const TSurface& surface) {
    return std::clamp(surface.CountVertices(), 0, surface.vert_coords.size() / kAxes);
}

int StoredTriangles(const TSurface& surface) {
    return std::clamp(surface.CountTriangles(), 0, surface.tris.size() / engine::Surface::kCorners);
}

Vector WorldPosition(TMesh& mesh, const TSurface& surface, int vertex) {
    TEntity::TFormPoint(surface.VertexX(vertex), surface.VertexY(vertex), surface.VertexZ(vertex),
                        &mesh, nullptr);
    return {TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ()};
}

/// A vertex, and the triangles that meet in it.
struct Fan {
    Vector position;
    Vector normal_sum;
    float triangles = 0;
};

void AddTriangleToFans(const std::array<int, engine::Surface::kCorners>& corners,
                       std::span<Fan> fans) {
    const auto [a, b, c] = corners;
    if (std::max({a, b, c}) >= std::ssize(fans)) return;
    const Vector apex = fans[a].position;
    const Vector normal = (apex - fans[b].position).Cross(apex - fans[c].position).Normalized();
    if (normal == Vector{} || !normal.IsFinite()) return;
    for (const int vertex : corners) {
        fans[vertex].normal_sum += normal;
        ++fans[vertex].triangles;
    }
}

}  // namespace

void TMesh::TransformVertices(Handle<TMatPtr> matrix) {
    if (!matrix) return;
    for (const auto& surface : surf_list) {
        const std::span<float> coords = surface->vert_coords.span();
        const int end = StoredVertices(*surface) * kAxes;
        for (int i = 0; i < end; i += kAxes)
            matrix->TransformVec(coords[i], coords[i + 1], coords[i + 2], 1);
        *surface->reset_vbo |= engine::Bits(engine::Changed::kPositions);
    }
    MarkShapeChanged();
}

int TMesh::UpdateVerticesNormals(Handle<TSurface> surface) {
    if (!instance || !surface) return 0;
    const int vertices = StoredVertices(*surface.get());
    const int triangles = StoredTriangles(*surface.get());

    std::vector<Fan> fans(vertices);
    for (int vertex = 0; vertex < vertices; ++vertex) {
        fans[vertex].position = WorldPosition(*this, *surface.get(), vertex);
    }
    for (int triangle = 0; triangle < triangles; ++triangle) {
        const auto corner = [&](int number) { return surface->TriangleVertex(triangle, number); };
        AddTriangleToFans({corner(0), corner(1), corner(2)}, fans);
    }
    for (int vertex = 0; vertex < vertices; ++vertex) {
        if (fans[vertex].triangles == 0) continue;
        const Vector average = fans[vertex].normal_sum / fans[vertex].triangles;
        surface->VertexNormal(vertex, average.x, average.y, average.z);
    }
    return 1;
}

}  // namespace lumora
