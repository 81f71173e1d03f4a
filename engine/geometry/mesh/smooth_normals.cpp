#include "engine/geometry/mesh/smooth_normals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace lumora::engine {
namespace {

constexpr double kMergeDistance = 1e-6;
constexpr double kCellSize = 16 * kMergeDistance;

/// A position that vertices share, with the sum of the normals of the triangles around it.
struct Site {
    Vector position;
    Vector normal_sum;
};

/// Finds the site of a position by way of a grid. A tolerant comparison could not order a map.
class SiteGrid {
public:
    /// The number of the site at `position`, which is added if there is none.
    std::size_t Locate(const Vector& position) {
        if (position.IsFinite()) {
            if (const auto site = Find(position)) return *site;
            cells_.emplace(CellOf(position, 0), sites_.size());
        }
        sites_.push_back({position, {}});
        return sites_.size() - 1;
    }

    Vector& NormalSum(std::size_t site) { return sites_[site].normal_sum; }

private:
    using Cell = std::array<double, 3>;

    static Cell CellOf(const Vector& position, double shift) {
        const auto index = [=](float value) { return std::round((value + shift) / kCellSize); };
        return {index(position.x), index(position.y), index(position.z)};
    }

    /// Looks into the one to eight cells that the merge distance reaches.
    std::optional<std::size_t> Find(const Vector& position) const {
        constexpr int kBoxCorners = 8;
        const Cell low = CellOf(position, -kMergeDistance);
        const Cell high = CellOf(position, kMergeDistance);
        for (int corner = 0; corner < (low == high ? 1 : kBoxCorners); ++corner) {
            Cell cell;
            for (int axis = 0; axis < 3; ++axis) {
                cell[axis] = (corner >> axis & 1) ? high[axis] : low[axis];
            }
            if (const auto site = FindIn(cell, position)) return site;
        }
        return std::nullopt;
    }

    std::optional<std::size_t> FindIn(const Cell& cell, const Vector& position) const {
        for (auto entry = cells_.lower_bound(cell); entry != cells_.end() && entry->first == cell;
             ++entry) {
            const Vector gap = sites_[entry->second].position - position;
            if (std::max({std::abs(gap.x), std::abs(gap.y), std::abs(gap.z)}) <= kMergeDistance) {
                return entry->second;
            }
        }
        return std::nullopt;
    }

    std::vector<Site> sites_;
    std::multimap<Cell, std::size_t> cells_;
};

/// The site of each vertex of a surface.
using VertexSites = std::vector<std::size_t>;

VertexSites AddSurface(const Surface& surface, SiteGrid& grid) {
    VertexSites sites;
    for (int vertex = 0; vertex < surface.StoredVertices(); ++vertex) {
        sites.push_back(grid.Locate(surface.Position(vertex)));
    }
    for (int triangle = 0; triangle < surface.StoredTriangles(); ++triangle) {
        if (!surface.IsComplete(triangle)) continue;
        const auto [a, b, c] = surface.Corners(triangle);
        if (sites[a] == sites[b] || sites[b] == sites[c] || sites[c] == sites[a]) continue;
        const Vector normal = surface.TriangleNormal(triangle).Normalized();
        if (!normal.IsFinite()) continue;
        for (const int vertex : {a, b, c}) grid.NormalSum(sites[vertex]) += normal;
    }
    return sites;
}

void WriteNormals(Surface& surface, const VertexSites& sites, SiteGrid& grid) {
    for (int vertex = 0; vertex < surface.StoredVertices(); ++vertex) {
        const Vector normal = grid.NormalSum(sites[vertex]).Normalized();
        if (normal != Vector{}) surface.SetNormal(vertex, normal);
    }
    surface.MarkChanged(Changed::kNormals);
}

}  // namespace

void SmoothNormals(std::span<Surface* const> surfaces) {
    SiteGrid grid;
    std::vector<VertexSites> sites;
    for (const Surface* surface : surfaces) sites.push_back(AddSurface(*surface, grid));
    for (std::size_t i = 0; i < surfaces.size(); ++i) WriteNormals(*surfaces[i], sites[i], grid);
}

}  // namespace lumora::engine
