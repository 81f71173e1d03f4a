#pragma once

#include <array>
#include <cstdint>

namespace lumora::engine {

/// Where GL finds one value of every vertex: in a buffer or in memory. It owns neither.
struct VertexStream {
    unsigned buffer = 0;            ///< Read from its start; 0 for a stream in memory.
    const float* memory = nullptr;  ///< Null for a stream in a buffer.
    int components = 0;             ///< Floats per vertex; 0 when there is no such stream.
    int stride = 0;                 ///< Bytes from one vertex to the next; never 0 for "packed".

    static constexpr VertexStream InMemory(const float* first, int components, int stride = 0) {
        return {0, first, components, stride != 0 ? stride : PackedStride(components)};
    }
    static constexpr VertexStream InBuffer(unsigned buffer, int components) {
        return {buffer, nullptr, components, PackedStride(components)};
    }
    static constexpr int PackedStride(int components) {
        return components * static_cast<int>(sizeof(float));
    }

    /// The same stream with at most `count` floats of each vertex.
    constexpr VertexStream First(int count) const {
        return {buffer, memory, count < components ? count : components, stride};
    }

    /// Binds the buffer, or none, and gives the pointer that GL's array calls take.
    const void* Bind() const;

    constexpr explicit operator bool() const { return components != 0; }
    constexpr bool operator==(const VertexStream&) const = default;
};

enum class Primitive { kTriangles, kTriangleFan, kQuads, kPoints };

/// What one draw call reads. Whoever fills it vouches that every stream present holds
/// `vertex_count` vertices and that no index goes beyond them.
struct GeometryView {
    int vertex_count = 0;
    VertexStream positions;
    VertexStream normals;
    VertexStream colors;  ///< Red, green, blue and alpha.
    std::array<VertexStream, 2> tex_coords;
    /// The positions before animation, where they differ. Shader attributes read these.
    VertexStream rest_positions;

    Primitive primitive = Primitive::kTriangles;
    /// The number of indices or, with neither `index_buffer` nor `indices`, of vertices to draw.
    int count = 0;
    unsigned index_buffer = 0;
    const std::uint16_t* indices = nullptr;
};

}  // namespace lumora::engine
