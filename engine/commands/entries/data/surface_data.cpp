#include "engine/commands/entries/data/surface_data.h"

#include <optional>
#include <vector>

#include "engine/commands/entries/data/member_table.h"
#include "engine/geometry/mesh/surface.h"
#include "engine/geometry/shader/shader.h"

namespace lumora {

using engine::Surface;
using engine::SurfaceArray;
using engine::TexCoordSet;

namespace {

/// A set's values as the command layer reaches them, element by element; the width stays.
template <TexCoordSet Surface::*kSet>
std::vector<float>& StoredTexCoords(Surface& surface) {
    return (surface.*kSet).stored();
}

}  // namespace

template <>
MemberTable<Surface> DescribeMembers() {
    return {
        {8, "tris", &Surface::tris, dump::Preview(3)},
        {1, "no_verts", &Surface::no_verts},
        {2, "no_tris", &Surface::no_tris},
        {9, "vert_bone1_no", &Surface::vert_bone1_no},
        {10, "vert_bone2_no", &Surface::vert_bone2_no},
        {11, "vert_bone3_no", &Surface::vert_bone3_no},
        {12, "vert_bone4_no", &Surface::vert_bone4_no},
        {20, "vert_array_size", &Surface::vert_array_size},
        {21, "tri_array_size", &Surface::tri_array_size},
        {22, "vmin", &Surface::vmin},
        {23, "vmax", &Surface::vmax},
        {24, "vbo_enabled", &Surface::vbo_enabled},
        {25, "reset_vbo", &Surface::reset_vbo},
        {26, "alpha_enable", &Surface::alpha_enable},
        {19, "vbo_id",
         [](Surface& surface) { return std::span(surface.vbo_id.data(), Surface::kBuffers); },
         dump::kElements},
        {3, "vert_coords", &Surface::vert_coords, dump::Preview(3)},
        {4, "vert_norm", &Surface::vert_norm, dump::Preview(3)},
        {7, "vert_col", &Surface::vert_col, dump::Preview(3)},
        {5, "vert_tex_coords0", &StoredTexCoords<&Surface::vert_tex_coords0>},
        {6, "vert_tex_coords1", &StoredTexCoords<&Surface::vert_tex_coords1>},
        {13, "vert_weight1", &Surface::vert_weight1},
        {14, "vert_weight2", &Surface::vert_weight2},
        {15, "vert_weight3", &Surface::vert_weight3},
        {16, "vert_weight4", &Surface::vert_weight4},
        {17, "brush", &Surface::brush},
        {18, "ShaderMat", &Surface::ShaderMat},
    };
}

namespace {

/// Which of the drawn arrays a member is, if any.
std::optional<SurfaceArray> DrawnArray(int id) {
    using enum SurfaceArray;
    constexpr int kFirstId = 3;
    constexpr SurfaceArray kById[] = {kPositions,  kNormals, kTexCoords0,
                                      kTexCoords1, kColors,  kTriangles};
    if (id < kFirstId || id >= kFirstId + std::ssize(kById)) return std::nullopt;
    return kById[id - kFirstId];
}

/// An array for the caller to write; null when the member is no array of `T`.
template <class T>
std::vector<T>* Borrow(Surface* surface, int id) {
    auto* const values = Locate<Surface>(surface, id).Field<std::vector<T>>();
    const std::optional<SurfaceArray> drawn = DrawnArray(id);
    if (values && drawn) surface->MarkLent(*drawn);
    return values;
}

template <class T>
std::span<T> BorrowSpan(Surface* surface, int id) {
    std::vector<T>* const values = Borrow<T>(surface, id);
    return values ? std::span(*values) : std::span<T>();
}

template <class T>
T* Resize(Surface* surface, int id, int count) {
    std::vector<T>* const values = Borrow<T>(surface, id);
    if (!values || count < 0) return nullptr;
    values->resize(count);
    return values->data();
}

}  // namespace

std::span<int> SurfaceIntEntry(Surface* surface, int id) {
    return Locate<Surface>(surface, id).Values<int>();
}

std::span<unsigned> SurfaceBufferIdsEntry(Surface* surface, int id) {
    return Locate<Surface>(surface, id).Values<unsigned>();
}

engine::Brush* SurfaceBrushEntry(Surface* surface, int id) {
    return Locate<Surface>(surface, id).Target<engine::Brush>();
}

engine::Shader* SurfaceShaderEntry(Surface* surface, int id) {
    return Locate<Surface>(surface, id).Target<engine::Shader>();
}

std::span<float> SurfaceFloatArrayEntry(Surface* surface, int id) {
    return BorrowSpan<float>(surface, id);
}

std::span<std::uint16_t> SurfaceShortArrayEntry(Surface* surface, int id) {
    return BorrowSpan<std::uint16_t>(surface, id);
}

void SurfaceFloatArrayAddEntry(Surface* surface, int id, float value) {
    if (std::vector<float>* const values = Borrow<float>(surface, id)) values->push_back(value);
}

float* SurfaceFloatArrayResizeEntry(Surface* surface, int id, int count) {
    return Resize<float>(surface, id, count);
}

int* SurfaceIntArrayResizeEntry(Surface* surface, int id, int count) {
    return Resize<int>(surface, id, count);
}

float* SurfaceFloatArrayCopyEntry(Surface* surface, int id, Surface* source) {
    std::vector<float>* const values = Borrow<float>(surface, id);
    if (!values || !source || !DrawnArray(id)) return nullptr;
    // A copy, because `source` may be this very surface.
    const std::vector<float> more = *Locate<Surface>(source, id).Field<std::vector<float>>();
    values->insert(values->end(), more.begin(), more.end());
    return values->data();
}

}  // namespace lumora
