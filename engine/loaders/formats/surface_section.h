#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/loaders/formats/model_data.h"

namespace lumora::formats {

/// As much of a model's geometry as one surface can hold.
struct SurfaceSection {
    /// For each vertex of the surface, its number in the model's vertex list.
    std::vector<std::uint32_t> vertices;
    /// The corners index `vertices`.
    std::vector<Triangle16> triangles;
};

/// The least and the greatest of the model's vertex numbers in a section, which a surface keeps as
/// `vmin` and `vmax`.
struct VertexRange {
    int first = 0;
    int last = 0;
};

/// Nothing for a section without vertices.
std::optional<VertexRange> VertexRangeOf(const SurfaceSection& section);

/// One section with the `count` vertices from `first` on, used or not. They must fit one surface
/// and include every corner.
SurfaceSection SectionOfRange(std::span<const Triangle> triangles, std::uint32_t first,
                              std::uint32_t count);

/// Deals the triangles out, in order, to as few sections as will hold them. Each section gets only
/// the vertices that its triangles use. There is always at least one section.
std::vector<SurfaceSection> SplitIntoSections(std::span<const Triangle> triangles);

/// Like `SplitIntoSections`, but every triangle gets three vertices of its own.
std::vector<SurfaceSection> SplitIntoUnsharedSections(std::span<const Triangle> triangles);

}  // namespace lumora::formats
