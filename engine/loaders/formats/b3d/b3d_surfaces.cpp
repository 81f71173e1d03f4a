#include "engine/loaders/formats/b3d/b3d_surfaces.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/loaders/formats/surface_section.h"

namespace lumora::formats {
namespace {

/// A triangle of twelve bytes can span a range of 65,536 vertices. Once a file's surfaces hold this
/// many vertices beyond what their triangles could use, the rest get only the ones they do use.
constexpr std::size_t kSpareVertexBudget = 1'048'576;

std::vector<SurfaceSection> SectionsOf(std::span<const Triangle> triangles, std::size_t& budget) {
    if (triangles.empty()) return {SurfaceSection{}};
    std::uint32_t vmin = triangles[0][0];
    std::uint32_t vmax = vmin;
    for (const Triangle& corners : triangles) {
        vmin = std::min(vmin, std::ranges::min(corners));
        vmax = std::max(vmax, std::ranges::max(corners));
    }
    const std::uint32_t count = vmax - vmin + 1;
    const std::size_t corner_count = triangles.size() * triangles[0].size();
    const std::size_t spare = count - std::min<std::size_t>(count, corner_count);
    if (count > kMaxSurfaceVertices || spare > budget) return SplitIntoSections(triangles);
    budget -= spare;
    return {SectionOfRange(triangles, vmin, count)};
}

}  // namespace

void AddB3DSurfaces(std::span<const B3DTriangleRun> runs, B3DFile& file) {
    std::size_t budget = kSpareVertexBudget;
    for (const B3DTriangleRun& run : runs) {
        for (SurfaceSection& section : SectionsOf(run.triangles, budget)) {
            file.nodes[run.node].mesh->surfaces.push_back(
                {run.brush_id, run.vertex_list, std::move(section)});
        }
    }
}

void AddInfluence(B3DInfluences& influences, int bone, float weight) {
    bool placed = false;
    for (std::size_t slot = 0; slot < influences.bones.size(); ++slot) {
        placed = placed || weight > influences.weights[slot];
        if (!placed) continue;
        std::swap(influences.bones[slot], bone);
        std::swap(influences.weights[slot], weight);
    }
}

}  // namespace lumora::formats
