#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/base/color.h"
#include "engine/geometry/mesh/bounds.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {
namespace {

using enum SurfaceArray;

enum Channel { kRed, kGreen, kBlue, kAlpha, kChannels };
enum TexComponent { kU, kV, kW };
constexpr int kAxes = 3;
constexpr std::array<float, kChannels> kZeros{};

SurfaceArray TexCoordArray(int set) { return set == 0 ? kTexCoords0 : kTexCoords1; }
bool NamesThreeValues(int set) { return set != 0 && set != 1; }

}  // namespace

// ---- The arrays ----

int Surface::Width(SurfaceArray array) const {
    switch (array) {
        case kTexCoords0: return vert_tex_coords0.width();
        case kTexCoords1: return vert_tex_coords1.width();
        case kColors: return kChannels;
        default: return kAxes;
    }
}

std::span<const float> Surface::Floats(SurfaceArray array) const {
    switch (array) {
        case kTexCoords0: return vert_tex_coords0.values();
        case kTexCoords1: return vert_tex_coords1.values();
        case kNormals: return vert_norm;
        case kColors: return vert_col;
        default: return vert_coords;
    }
}

std::vector<float>& Surface::Floats(SurfaceArray array) {
    if (TexCoordSet* const set = TexCoords(array)) return set->stored();
    switch (array) {
        case kNormals: return vert_norm;
        case kColors: return vert_col;
        default: return vert_coords;
    }
}

TexCoordSet* Surface::TexCoords(SurfaceArray array) {
    switch (array) {
        case kTexCoords0: return &vert_tex_coords0;
        case kTexCoords1: return &vert_tex_coords1;
        default: return nullptr;
    }
}

int Surface::StoredVertices() const {
    return std::clamp(no_verts, 0, static_cast<int>(vert_coords.size() / kAxes));
}

std::span<const float> Surface::Values(SurfaceArray array) const {
    const std::span<const float> values = Floats(array);
    const std::size_t needed = static_cast<std::size_t>(StoredVertices()) * Width(array);
    return values.first(needed <= values.size() ? needed : 0);
}

std::ptrdiff_t Surface::Offset(SurfaceArray array, int vertex) const {
    const std::ptrdiff_t width = Width(array);
    const std::ptrdiff_t offset = vertex * width;
    return vertex < no_verts && offset + width <= std::ssize(Floats(array)) ? offset : -1;
}

float Surface::Read(SurfaceArray array, int vertex, int component) const {
    const std::ptrdiff_t offset = Offset(array, vertex);
    return offset >= 0 && component < Width(array) ? Floats(array)[offset + component] : 0;
}

void Surface::Write(SurfaceArray array, int vertex, std::span<const float> values) {
    const std::ptrdiff_t offset = Offset(array, vertex);
    if (offset < 0) return;
    if (TexCoordSet* const set = TexCoords(array)) {
        set->Write(vertex, values);
    } else {
        std::copy_n(values.begin(), std::min<std::size_t>(values.size(), Width(array)),
                    Floats(array).begin() + offset);
    }
    MarkChanged(array);
}

Vector Surface::ReadVector(SurfaceArray array, int vertex) const {
    const std::ptrdiff_t offset = Offset(array, vertex);
    if (offset < 0) return {};
    const float* const stored = Floats(array).data() + offset;
    return FlipZ({stored[0], stored[1], stored[2]});
}

// ---- Adding ----

int Surface::AddBlankVertex() {
    const int vertex = StoredVertices();
    no_verts = vertex + 1;
    vert_array_size = CapacityFor(no_verts);
    for (const SurfaceArray array : kVertexArrays) {
        std::vector<float>& values = Floats(array);
        const std::size_t width = Width(array);
        if (values.size() < width * vert_array_size) values.resize(width * vert_array_size);
        Write(array, vertex, std::span(kZeros).first(width));
    }
    return vertex;
}

int Surface::AddVertex(float x, float y, float z, float u, float v, float /*w*/) {
    const int vertex = AddBlankVertex();
    SetPosition(vertex, {x, y, z});
    Write(kTexCoords0, vertex, {u, v});
    Write(kColors, vertex, {1, 1, 1, 1});
    return vertex;
}

void Surface::Append(const Surface& source) {
    const int first = StoredVertices();
    const int vertices = source.StoredVertices();
    const int triangles = source.StoredTriangles();
    for (int from = 0; from < vertices; ++from) {
        const int to = AddVertex(0, 0, 0);
        for (const SurfaceArray array : kVertexArrays) {
            const std::ptrdiff_t offset = source.Offset(array, from);
            if (offset >= 0)
                Write(array, to, source.Floats(array).subspan(offset, source.Width(array)));
        }
    }
    for (int triangle = 0; triangle < triangles; ++triangle) {
        const auto [a, b, c] = source.Corners(triangle);
        AddTriangle(first + a, first + b, first + c);
    }
    MarkChanged(Changed::kEverything);
}

void Surface::ClearSurface(int clear_vertices, int clear_triangles) {
    if (clear_vertices == 1) {
        for (std::vector<float>* const values : {&vert_coords, &vert_norm, &vert_col}) {
            values->clear();
        }
        vert_tex_coords0.Clear();
        vert_tex_coords1.Clear();
        no_verts = 0;
        vert_array_size = CapacityFor(0);
    }
    if (clear_triangles == 1) {
        tris.clear();
        no_tris = 0;
        tri_array_size = CapacityFor(0);
    }
    MarkChanged(Changed::kEverything);
}

// ---- Positions and normals ----

Vector Surface::Position(int vertex) const { return ReadVector(kPositions, vertex); }

Vector Surface::Normal(int vertex) const { return ReadVector(kNormals, vertex); }

void Surface::SetPosition(int vertex, const Vector& position) {
    Write(kPositions, vertex, {position.x, position.y, -position.z});
}

void Surface::SetNormal(int vertex, const Vector& normal) {
    Write(kNormals, vertex, {normal.x, normal.y, -normal.z});
}

// ---- Texture coordinates ----

void Surface::VertexTexCoords(int vertex, float u, float v, float w, int set) {
    if (NamesThreeValues(set)) {
        Write(kTexCoords1, vertex, {u, v, w});
    } else {
        Write(TexCoordArray(set), vertex, {u, v});
    }
}

float Surface::VertexU(int vertex, int set) const { return Read(TexCoordArray(set), vertex, kU); }

float Surface::VertexV(int vertex, int set) const { return Read(TexCoordArray(set), vertex, kV); }

float Surface::VertexW(int vertex, int set) const {
    return NamesThreeValues(set) ? Read(kTexCoords1, vertex, kW) : 0;
}

void Surface::UpdateTexCoords() {
    Bounds bounds;
    bounds.Include(*this);
    const Vector size = bounds.Size();
    vert_tex_coords1.Clear();
    for (int vertex = 0; vertex < StoredVertices(); ++vertex) {
        const Vector offset = Position(vertex) - bounds.min;
        std::array<float, kAxes> place{};
        for (int axis = 0; axis < kAxes; ++axis) {
            place[axis] = size[axis] > 0 ? offset[axis] / size[axis] : 0;
        }
        vert_tex_coords1.Append(place);
    }
    MarkChanged(kTexCoords1);
}

// ---- Colours ----

void Surface::VertexColor(int vertex, float red, float green, float blue, float alpha) {
    Write(kColors, vertex, {UnitColor(red), UnitColor(green), UnitColor(blue), alpha});
}

float Surface::VertexRed(int vertex) const { return Read(kColors, vertex, kRed) * kFullColor; }

float Surface::VertexGreen(int vertex) const { return Read(kColors, vertex, kGreen) * kFullColor; }

float Surface::VertexBlue(int vertex) const { return Read(kColors, vertex, kBlue) * kFullColor; }

float Surface::VertexAlpha(int vertex) const { return Read(kColors, vertex, kAlpha); }

void Surface::FillColorChannel(int channel, float value) {
    for (int vertex = 0; Offset(kColors, vertex) >= 0; ++vertex) {
        vert_col[Offset(kColors, vertex) + channel] = value;
    }
    MarkChanged(kColors);
}

void Surface::SurfaceColor(float red, float green, float blue, float alpha) {
    SurfaceRGB(red, green, blue);
    SurfaceAlpha(alpha);
}

void Surface::SurfaceRGB(float red, float green, float blue) {
    SurfaceRed(red);
    SurfaceGreen(green);
    SurfaceBlue(blue);
}

void Surface::SurfaceRed(float red) { FillColorChannel(kRed, UnitColor(red)); }

void Surface::SurfaceGreen(float green) { FillColorChannel(kGreen, UnitColor(green)); }

void Surface::SurfaceBlue(float blue) { FillColorChannel(kBlue, UnitColor(blue)); }

void Surface::SurfaceAlpha(float alpha) { FillColorChannel(kAlpha, alpha); }

}  // namespace lumora::engine
