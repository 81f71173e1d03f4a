#include "engine/loaders/formats/surface_section.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <unordered_map>

namespace lumora::formats {

std::optional<VertexRange> VertexRangeOf(const SurfaceSection& section) {
    if (section.vertices.empty()) return std::nullopt;
    const auto [low, high] = std::ranges::minmax(section.vertices);
    return VertexRange{static_cast<int>(low), static_cast<int>(high)};
}

SurfaceSection SectionOfRange(std::span<const Triangle> triangles, std::uint32_t first,
                              std::uint32_t count) {
    SurfaceSection section;
    section.vertices.resize(count);
    std::iota(section.vertices.begin(), section.vertices.end(), first);
    section.triangles.reserve(triangles.size());
    const auto local = [first](std::uint32_t id) { return static_cast<std::uint16_t>(id - first); };
    for (const Triangle& corners : triangles) {
        section.triangles.push_back({local(corners[0]), local(corners[1]), local(corners[2])});
    }
    return section;
}

std::vector<SurfaceSection> SplitIntoSections(std::span<const Triangle> triangles) {
    std::vector<SurfaceSection> sections(1);
    std::unordered_map<std::uint32_t, std::uint16_t> held;
    const auto is_new = [&held](std::uint32_t vertex) { return !held.contains(vertex); };
    for (const Triangle& corners : triangles) {
        const std::size_t room = kMaxSurfaceVertices - held.size();
        if (room < corners.size() &&
            room < static_cast<std::size_t>(std::ranges::count_if(corners, is_new))) {
            sections.emplace_back();
            held.clear();
        }
        SurfaceSection& section = sections.back();
        Triangle16& local = section.triangles.emplace_back();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto next = static_cast<std::uint16_t>(section.vertices.size());
            const auto [entry, added] = held.try_emplace(corners[i], next);
            if (added) section.vertices.push_back(corners[i]);
            local[i] = entry->second;
        }
    }
    return sections;
}

std::vector<SurfaceSection> SplitIntoUnsharedSections(std::span<const Triangle> triangles) {
    std::vector<SurfaceSection> sections(1);
    for (const Triangle& corners : triangles) {
        if (sections.back().vertices.size() + corners.size() > kMaxSurfaceVertices) {
            sections.emplace_back();
        }
        SurfaceSection& section = sections.back();
        Triangle16& local = section.triangles.emplace_back();
        std::iota(local.begin(), local.end(), static_cast<std::uint16_t>(section.vertices.size()));
        section.vertices.insert(section.vertices.end(), corners.begin(), corners.end());
    }
    return sections;
}

}  // namespace lumora::formats
