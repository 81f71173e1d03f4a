#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace lumora::formats {

/// For formats that give an attribute (a normal, texture coordinates) per corner, where a surface
/// holds it per vertex. A vertex keeps its number and the first value it is used with; for every
/// further value, a copy is appended after the file's vertices.
template <typename Attribute>
class VertexSplitter {
public:
    struct Vertex {
        std::uint32_t source = 0;            ///< The file's vertex that this one is or copies.
        std::optional<Attribute> attribute;  ///< None while no corner uses the vertex.
    };

    explicit VertexSplitter(std::size_t file_vertex_count) : vertices_(file_vertex_count) {
        for (std::uint32_t i = 0; i < vertices_.size(); ++i) vertices_[i].source = i;
    }

    /// The number that a corner is to use for the file's vertex `source` with this attribute.
    std::uint32_t Use(std::uint32_t source, const Attribute& attribute) {
        std::optional<Attribute>& first = vertices_[source].attribute;
        if (!first) first = attribute;
        if (*first == attribute) return source;
        const auto next = static_cast<std::uint32_t>(vertices_.size());
        const auto [copy, added] = copies_.try_emplace({source, attribute}, next);
        if (added) vertices_.push_back({source, attribute});
        return copy->second;
    }

    const std::vector<Vertex>& vertices() const { return vertices_; }

private:
    std::vector<Vertex> vertices_;
    std::map<std::pair<std::uint32_t, Attribute>, std::uint32_t> copies_;
};

}  // namespace lumora::formats
