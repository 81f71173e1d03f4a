#include "engine/geometry/mesh/tex_coord_set.h"

#include <algorithm>
#include <utility>

namespace lumora::engine {

void TexCoordSet::Write(std::size_t vertex, std::span<const float> vertex_values) {
    if (vertex >= values_.size() / width_) return;
    WidenFor(vertex_values.size());
    const std::size_t count = std::min<std::size_t>(vertex_values.size(), width_);
    std::copy_n(vertex_values.begin(), count, values_.begin() + vertex * width_);
}

void TexCoordSet::Append(std::span<const float> vertex_values) {
    WidenFor(vertex_values.size());
    const std::size_t vertex = values_.size() / width_;
    Resize(vertex + 1);
    Write(vertex, vertex_values);
}

void TexCoordSet::Clear() {
    values_.clear();
    width_ = kUv;
}

void TexCoordSet::WidenFor(std::size_t values) {
    const int wanted = static_cast<int>(std::min<std::size_t>(values, kUvw));
    if (wanted <= width_) return;
    const std::size_t vertices = values_.size() / width_;
    std::vector<float> wide(vertices * wanted);
    for (std::size_t vertex = 0; vertex < vertices; ++vertex) {
        std::copy_n(values_.begin() + vertex * width_, width_, wide.begin() + vertex * wanted);
    }
    values_ = std::move(wide);
    width_ = wanted;
}

}  // namespace lumora::engine
