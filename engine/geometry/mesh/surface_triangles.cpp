#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/geometry/mesh/smooth_normals.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {
namespace {

/// The number of corners before a triangle's first.
std::size_t CornersOf(int triangles) {
    return static_cast<std::size_t>(triangles) * Surface::kCorners;
}

bool FitsCorner(int vertex) { return vertex >= 0 && vertex < Surface::kMaxVertices; }

}  // namespace

int Surface::StoredTriangles() const {
    return std::clamp(no_tris, 0, static_cast<int>(tris.size() / kCorners));
}

int Surface::AddTriangle(int first, int second, int third) {
    if (!FitsCorner(first) || !FitsCorner(second) || !FitsCorner(third)) return 0;
    const std::size_t start = CornersOf(StoredTriangles());
    no_tris = StoredTriangles() + 1;
    tri_array_size = CapacityFor(no_tris);
    if (tris.size() < CornersOf(tri_array_size)) tris.resize(CornersOf(tri_array_size));
    tris[start] = static_cast<std::uint16_t>(third);
    tris[start + 1] = static_cast<std::uint16_t>(second);
    tris[start + 2] = static_cast<std::uint16_t>(first);
    for (const Changed what : {Changed::kPositions, Changed::kTexCoords, Changed::kTriangles}) {
        MarkChanged(what);
    }
    return no_tris;
}

void Surface::RemoveTri(int triangle) {
    no_tris = StoredTriangles();
    tris.resize(CornersOf(no_tris));
    if (triangle >= 0 && triangle < no_tris) {
        const auto first = tris.begin() + static_cast<std::ptrdiff_t>(CornersOf(triangle));
        tris.erase(first, first + kCorners);
        --no_tris;
    }
    tri_array_size = CapacityFor(no_tris);
    if (no_tris > 0) tris.resize(CornersOf(tri_array_size));
    MarkChanged(Changed::kEverything);
}

void Surface::Flip() {
    for (int triangle = 0; triangle < StoredTriangles(); ++triangle) {
        std::swap(tris[CornersOf(triangle)], tris[CornersOf(triangle) + 2]);
    }
    for (int vertex = 0; vertex < StoredVertices(); ++vertex) SetNormal(vertex, -Normal(vertex));
    MarkChanged(Changed::kNormals);
    MarkChanged(Changed::kTriangles);
}

std::array<int, Surface::kCorners> Surface::Corners(int triangle) const {
    if (triangle < 0 || triangle >= StoredTriangles()) return {};
    const std::size_t start = CornersOf(triangle);
    return {tris[start + 2], tris[start + 1], tris[start]};
}

int Surface::TriangleVertex(int triangle, int corner) const {
    return corner >= 0 && corner < kCorners ? Corners(triangle)[corner] : 0;
}

bool Surface::IsComplete(int triangle) const {
    if (triangle < 0 || triangle >= StoredTriangles()) return false;
    const auto [a, b, c] = Corners(triangle);
    return std::max({a, b, c}) < StoredVertices();
}

Vector Surface::TriangleNormal(int triangle) const {
    if (!IsComplete(triangle)) return {};
    const auto [a, b, c] = Corners(triangle);
    return (Position(b) - Position(a)).Cross(Position(c) - Position(b));
}

void Surface::UpdateNormals() { SmoothNormals(std::array{this}); }

std::span<const std::uint16_t> Surface::DrawableCorners() const {
    const int triangles = StoredTriangles();
    if (check_.vertices != StoredVertices() || check_.triangles != triangles) CheckTriangles();
    if (check_.all_complete) return {tris.data(), CornersOf(triangles)};
    return check_.complete_corners;
}

void Surface::CheckTriangles() const {
    check_.vertices = StoredVertices();
    check_.triangles = StoredTriangles();
    const std::span corners(tris.data(), CornersOf(check_.triangles));
    check_.all_complete = std::all_of(corners.begin(), corners.end(),
                                      [this](int vertex) { return vertex < check_.vertices; });
    check_.complete_corners.clear();
    if (check_.all_complete) return;
    for (int triangle = 0; triangle < check_.triangles; ++triangle) {
        if (!IsComplete(triangle)) continue;
        const std::span kept = corners.subspan(CornersOf(triangle), kCorners);
        check_.complete_corners.insert(check_.complete_corners.end(), kept.begin(), kept.end());
    }
}

}  // namespace lumora::engine
