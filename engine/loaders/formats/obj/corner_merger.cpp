#include "engine/loaders/formats/obj/corner_merger.h"

#include <algorithm>

namespace lumora::formats {
namespace {

constexpr std::size_t kCornersPerTriangle = 3;
constexpr std::size_t kCacheGrowthStep = 16;

}  // namespace

std::size_t CornerMerger::AddGroup() {
    groups_.emplace_back().owner = ++last_owner_;
    return groups_.size() - 1;
}

void CornerMerger::Resume(std::size_t group, std::size_t vertex_count) {
    std::size_t& size = groups_[group].cache_size;
    if (size > vertex_count) return;
    size += ((vertex_count - size) / kCacheGrowthStep + 1) * kCacheGrowthStep;
    groups_[group].owner = ++last_owner_;
}

void CornerMerger::AddTriangles(std::size_t group, std::span<const TFaceData> corners) {
    Group& target = groups_[group];
    for (; corners.size() >= kCornersPerTriangle; corners = corners.subspan(kCornersPerTriangle)) {
        if (!HasRoom(target, corners.first(kCornersPerTriangle))) {
            target.sections.emplace_back();
            target.owner = ++last_owner_;
        }
        target.sections.back().triangles.push_back({VertexFor(target, corners[0]),
                                                    VertexFor(target, corners[1]),
                                                    VertexFor(target, corners[2])});
    }
}

bool CornerMerger::HasRoom(const Group& group, std::span<const TFaceData> triangle) const {
    const std::size_t room = kMaxSurfaceVertices - group.sections.back().vertices.size();
    if (room >= triangle.size()) return true;
    // A vertex that the triangle names twice may lose its cache entry between the two corners.
    const auto may_be_new = [&](const TFaceData& corner) {
        return cache_.CheckVert(group.owner, corner) <= 0 ||
               std::ranges::count(triangle, corner.vi, &TFaceData::vi) > 1;
    };
    return room >= static_cast<std::size_t>(std::ranges::count_if(triangle, may_be_new));
}

std::uint16_t CornerMerger::VertexFor(Group& group, const TFaceData& corner) {
    int real = cache_.CheckVert(group.owner, corner);
    if (real <= 0) {
        std::vector<TFaceData>& vertices = group.sections.back().vertices;
        vertices.push_back(corner);
        real = static_cast<int>(vertices.size());
        cache_.SetCache(group.owner, corner, real);
        group.cache_size = std::max(group.cache_size, std::size_t{corner.vi} + 1);
    }
    return static_cast<std::uint16_t>(real - 1);
}

}  // namespace lumora::formats
