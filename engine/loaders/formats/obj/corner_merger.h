#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/loaders/formats/model_data.h"
#include "engine/loaders/formats/obj/obj_file.h"
#include "engine/loaders/formats/obj/vert_cache.h"

namespace lumora::formats {

/// As much of a material's geometry as one surface can hold.
struct ObjSection {
    /// For each vertex of the surface, the corner that it was made from.
    std::vector<TFaceData> vertices;
    /// The corners index `vertices` and keep the file's order.
    std::vector<Triangle16> triangles;
};

/// Sorts the triangles of an OBJ file into groups, one for each material that a reader meets, and
/// lets equal corners within a group share a vertex.
class CornerMerger {
public:
    explicit CornerMerger(const ObjFile& file) : cache_(file.vertices.size()) {}

    /// Starts an empty group and gives its number; they count from 0.
    std::size_t AddGroup();

    /// To be called when a "usemtl" line turns to `group`, with that statement's `vertex_count`.
    /// If the file has outgrown the group's cache, later corners share nothing with earlier ones.
    void Resume(std::size_t group, std::size_t vertex_count);

    /// Adds triangles, three corners to each.
    void AddTriangles(std::size_t group, std::span<const TFaceData> corners);

    /// At least one; more when the group needs more vertices than a surface holds.
    const std::vector<ObjSection>& sections(std::size_t group) const {
        return groups_[group].sections;
    }

private:
    struct Group {
        TVertCache::Owner owner = 0;
        std::size_t cache_size = 1;  ///< The vertex numbers below this have room in its cache.
        std::vector<ObjSection> sections{1};
    };

    bool HasRoom(const Group& group, std::span<const TFaceData> triangle) const;
    std::uint16_t VertexFor(Group& group, const TFaceData& corner);

    TVertCache cache_;
    TVertCache::Owner last_owner_ = 0;
    std::vector<Group> groups_;
};

}  // namespace lumora::formats
