#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace lumora::engine {

/// One set of texture coordinates of a surface's vertices, `width` values to a vertex: u and v,
/// or u, v and w. The width lives with the values, so that what is written is what is drawn:
/// writing three values to a vertex makes the whole set three wide, each earlier vertex with a w
/// of 0.
class TexCoordSet {
public:
    static constexpr int kUv = 2;
    static constexpr int kUvw = 3;

    int width() const { return width_; }
    /// `width` values to a vertex.
    std::span<const float> values() const { return values_; }
    /// The same, to be written in place, as the command layer's fields do: the width stays.
    std::vector<float>& stored() { return values_; }

    /// Sets the first values of a vertex that the set holds, and nothing otherwise. Two values
    /// leave a w as it was; three make the set three wide.
    void Write(std::size_t vertex, std::span<const float> vertex_values);
    /// Adds a vertex after the last whole one, with 0 for the values not given.
    void Append(std::span<const float> vertex_values);
    /// Room for that many vertices; the new ones hold 0, extra ones go.
    void Resize(std::size_t vertices) { values_.resize(vertices * width_); }
    /// No vertices, two values wide.
    void Clear();

    bool operator==(const TexCoordSet&) const = default;

private:
    void WidenFor(std::size_t values);

    std::vector<float> values_;
    int width_ = kUv;
};

}  // namespace lumora::engine
