#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/geometry/csg/csg.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

struct SeamCorner {
    int point = 0;
    float u = 0;
    float v = 0;
};

struct SeamTriangle {
    std::size_t surface = 0;
    std::array<SeamCorner, 3> corners;
    Vector normal;
};

/// The points of a mesh, those within the tolerance of one another made one. Nearness is taken
/// as far as it reaches, so that two points close to a third are one point with it, even when
/// they lie a little further apart: otherwise the triangle between them could vanish on one side
/// of a seam and not on the other.
class WeldedPoints {
public:
    /// Points closer than `tolerance` are one.
    explicit WeldedPoints(float tolerance) : tolerance_(tolerance), cell_(2 * tolerance) {}

    /// Gives the point's number until `Settle`.
    int Add(const Vector& position) {
        const int point = static_cast<int>(points_.size());
        points_.push_back(position);
        joined_.push_back(point);
        const auto cell = CellOf(position);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto found = cells_.find(Key(cell[0] + dx, cell[1] + dy, cell[2] + dz));
                    if (found == cells_.end()) continue;
                    for (const int other : found->second) {
                        if (points_[other].Distance(position) < tolerance_) Join(point, other);
                    }
                }
            }
        }
        cells_[Key(cell[0], cell[1], cell[2])].push_back(point);
        return point;
    }

    /// The number of the point that `point`, as `Add` gave it, has been made one with: the first
    /// added of them, which keeps its position.
    int Settled(int point) { return Root(point); }

    /// A point of its own, made one with none.
    int AddApart(const Vector& position) {
        points_.push_back(position);
        joined_.push_back(static_cast<int>(joined_.size()));
        return static_cast<int>(points_.size()) - 1;
    }

    const Vector& operator[](int point) const { return points_[point]; }
    int size() const { return static_cast<int>(points_.size()); }

private:
    std::array<std::int64_t, 3> CellOf(const Vector& position) const {
        return {static_cast<std::int64_t>(std::floor(position.x / cell_)),
                static_cast<std::int64_t>(std::floor(position.y / cell_)),
                static_cast<std::int64_t>(std::floor(position.z / cell_))};
    }
    static std::uint64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) {
        constexpr int kBitsPerAxis = 21;  // Three of them fill a 64-bit key.
        constexpr std::uint64_t kMask = (std::uint64_t{1} << kBitsPerAxis) - 1;
        return (static_cast<std::uint64_t>(x) & kMask) << (2 * kBitsPerAxis) |
               (static_cast<std::uint64_t>(y) & kMask) << kBitsPerAxis |
               (static_cast<std::uint64_t>(z) & kMask);
    }

    int Root(int point) {
        while (joined_[point] != point) {
            joined_[point] = joined_[joined_[point]];
            point = joined_[point];
        }
        return point;
    }
    void Join(int a, int b) {
        const int first = Root(a), second = Root(b);
        joined_[std::max(first, second)] = std::min(first, second);
    }

    float tolerance_;
    float cell_;
    std::vector<Vector> points_;
    std::vector<int> joined_;  ///< Towards the first point of each group.
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
};

std::uint64_t EdgeKey(int from, int to) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32 |
           static_cast<std::uint32_t>(to);
}

/// A point that lies on an edge between its ends, with its place along the edge from 0 to 1.
struct OnEdge {
    float along = 0;
    int point = 0;
};

/// The points that lie inside the edge from `from` to `to`, in order along it. `by_x` holds every
/// point, ordered by x.
std::vector<OnEdge> PointsOnEdge(const WeldedPoints& points, const std::vector<int>& by_x, int from,
                                 int to, float tolerance) {
    std::vector<OnEdge> found;
    const Vector& a = points[from];
    const Vector& b = points[to];
    const Vector run = b - a;
    const float length_squared = run.SquaredLength();
    const Vector low = Min(a, b) - Vector{tolerance, tolerance, tolerance};
    const Vector high = Max(a, b) + Vector{tolerance, tolerance, tolerance};
    auto at = std::lower_bound(by_x.begin(), by_x.end(), low.x,
                               [&](int point, float x) { return points[point].x < x; });
    for (; at != by_x.end() && points[*at].x <= high.x; ++at) {
        const int point = *at;
        const Vector& p = points[point];
        if (point == from || point == to || p.y < low.y || p.y > high.y || p.z < low.z ||
            p.z > high.z) {
            continue;
        }
        const float along = (p - a).Dot(run) / length_squared;
        if (!(along > 0 && along < 1)) continue;
        if (p.Distance(a + run * along) >= tolerance) continue;
        found.push_back({along, point});
    }
    std::sort(found.begin(), found.end(),
              [](const OnEdge& first, const OnEdge& second) { return first.along < second.along; });
    return found;
}

SeamCorner Between(const SeamCorner& from, const SeamCorner& to, const OnEdge& on) {
    return {on.point, from.u + (to.u - from.u) * on.along, from.v + (to.v - from.v) * on.along};
}

}  // namespace

void CSG::CSGCloseSeams(Mesh& mesh, float tolerance) {
    // Read every triangle, its corners welded.
    const std::vector<Surface*> surfaces = [&] {
        std::vector<Surface*> list;
        for (const auto& surface : mesh.surf_list) list.push_back(surface.get());
        return list;
    }();
    WeldedPoints points(tolerance);
    std::vector<SeamTriangle> read;
    for (std::size_t index = 0; index < surfaces.size(); ++index) {
        const Surface& surface = *surfaces[index];
        for (int triangle = 0; triangle < surface.StoredTriangles(); ++triangle) {
            if (!surface.IsComplete(triangle)) continue;
            SeamTriangle& seam = read.emplace_back();
            seam.surface = index;
            const auto corners = surface.Corners(triangle);
            seam.normal = surface.Normal(corners[0]);
            for (int corner = 0; corner < 3; ++corner) {
                const int vertex = corners[corner];
                seam.corners[corner] = {points.Add(surface.Position(vertex)),
                                        surface.VertexU(vertex), surface.VertexV(vertex)};
            }
        }
    }
    std::vector<SeamTriangle> triangles;
    for (SeamTriangle& seam : read) {
        for (SeamCorner& corner : seam.corners) corner.point = points.Settled(corner.point);
        // Welding may have joined two corners: the neighbours then meet across what is left.
        const auto& [c0, c1, c2] = seam.corners;
        if (c0.point != c1.point && c1.point != c2.point && c2.point != c0.point) {
            triangles.push_back(seam);
        }
    }

    // An edge that no triangle runs back along has a corner of other triangles on it: the
    // triangle is cut there, so that both sides meet at the same corners.
    std::unordered_map<std::uint64_t, int> edges;
    for (const SeamTriangle& triangle : triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            ++edges[EdgeKey(triangle.corners[corner].point,
                            triangle.corners[(corner + 1) % 3].point)];
        }
    }
    std::vector<bool> used(points.size());
    for (const SeamTriangle& triangle : triangles) {
        for (const SeamCorner& corner : triangle.corners) used[corner.point] = true;
    }
    std::vector<int> by_x;
    for (int point = 0; point < points.size(); ++point) {
        if (used[point]) by_x.push_back(point);
    }
    std::sort(by_x.begin(), by_x.end(), [&](int a, int b) { return points[a].x < points[b].x; });

    std::vector<SeamTriangle> closed;
    closed.reserve(triangles.size());
    std::vector<SeamCorner> outline;
    for (const SeamTriangle& triangle : triangles) {
        outline.clear();
        int cut_edges = 0, cut_edge = 0;
        for (int corner = 0; corner < 3; ++corner) {
            const SeamCorner& from = triangle.corners[corner];
            const SeamCorner& to = triangle.corners[(corner + 1) % 3];
            outline.push_back(from);
            if (edges.contains(EdgeKey(to.point, from.point))) continue;
            const std::vector<OnEdge> on =
                PointsOnEdge(points, by_x, from.point, to.point, tolerance);
            if (on.empty()) continue;
            ++cut_edges;
            cut_edge = corner;
            for (const OnEdge& point : on) outline.push_back(Between(from, to, point));
        }
        if (cut_edges == 0) {
            closed.push_back(triangle);
            continue;
        }
        const auto add = [&](const SeamCorner& a, const SeamCorner& b, const SeamCorner& c) {
            closed.push_back({triangle.surface, {a, b, c}, triangle.normal});
        };
        const std::size_t count = outline.size();
        if (cut_edges == 1) {
            // A fan from the corner across from the cut edge.
            const auto first = static_cast<std::size_t>(cut_edge);
            const std::size_t apex = (first + count - 1) % count;
            for (std::size_t i = first; (i + 1) % count != apex; i = (i + 1) % count) {
                add(outline[apex], outline[i], outline[(i + 1) % count]);
            }
            continue;
        }
        // A fan from a new corner in the middle, which lies off every edge.
        const auto& [c0, c1, c2] = triangle.corners;
        const Vector middle = (points[c0.point] + points[c1.point] + points[c2.point]) * (1.0f / 3);
        const SeamCorner centre{points.AddApart(middle), (c0.u + c1.u + c2.u) / 3,
                                (c0.v + c1.v + c2.v) / 3};
        for (std::size_t i = 0; i < count; ++i) add(centre, outline[i], outline[(i + 1) % count]);
    }

    // Write the triangles back, each with corners of its own.
    for (Surface* surface : surfaces) surface->ClearSurface(1, 1);
    std::vector<Surface*> writing = surfaces;
    for (const SeamTriangle& triangle : closed) {
        Surface& surface = mesh.SurfaceWithRoom(*writing[triangle.surface], 3);
        writing[triangle.surface] = &surface;
        int vertices[3];
        for (int corner = 0; corner < 3; ++corner) {
            const SeamCorner& from = triangle.corners[corner];
            const Vector& at = points[from.point];
            vertices[corner] = surface.AddVertex(at.x, at.y, at.z, from.u, from.v);
            surface.SetNormal(vertices[corner], triangle.normal);
        }
        surface.AddTriangle(vertices[0], vertices[1], vertices[2]);
    }
}

}  // namespace lumora::engine
