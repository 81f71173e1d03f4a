#include <array>
#include <vector>

#include "engine/core/math/angles.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/mesh/quad.h"
#include "engine/geometry/mesh/smooth_normals.h"

namespace lumora::engine {
namespace {

constexpr float kPlaneReach = 50000;
constexpr double kQuarterTurn = 90;
constexpr double kHalfTurn = 180;
constexpr double kFullTurn = 360;

struct Uv {
    float u, v;
};

struct CubeVertex {
    Vector position;
    Vector normal;
    Uv uv;
};

// clang-format off
constexpr CubeVertex kCubeVertices[] = {
    {{-1, -1, -1}, { 0,  0, -1}, {0, 1}}, {{-1,  1, -1}, { 0,  0, -1}, {0, 0}},
    {{ 1,  1, -1}, { 0,  0, -1}, {1, 0}}, {{ 1, -1, -1}, { 0,  0, -1}, {1, 1}},
    {{-1, -1,  1}, { 0,  0,  1}, {1, 1}}, {{-1,  1,  1}, { 0,  0,  1}, {1, 0}},
    {{ 1,  1,  1}, { 0,  0,  1}, {0, 0}}, {{ 1, -1,  1}, { 0,  0,  1}, {0, 1}},
    {{-1, -1,  1}, { 0, -1,  0}, {0, 1}}, {{-1,  1,  1}, { 0,  1,  0}, {0, 0}},
    {{ 1,  1,  1}, { 0,  1,  0}, {1, 0}}, {{ 1, -1,  1}, { 0, -1,  0}, {1, 1}},
    {{-1, -1, -1}, { 0, -1,  0}, {0, 0}}, {{-1,  1, -1}, { 0,  1,  0}, {0, 1}},
    {{ 1,  1, -1}, { 0,  1,  0}, {1, 1}}, {{ 1, -1, -1}, { 0, -1,  0}, {1, 0}},
    {{-1, -1,  1}, {-1,  0,  0}, {0, 1}}, {{-1,  1,  1}, {-1,  0,  0}, {0, 0}},
    {{ 1,  1,  1}, { 1,  0,  0}, {1, 0}}, {{ 1, -1,  1}, { 1,  0,  0}, {1, 1}},
    {{-1, -1, -1}, {-1,  0,  0}, {1, 1}}, {{-1,  1, -1}, {-1,  0,  0}, {1, 0}},
    {{ 1,  1, -1}, { 1,  0,  0}, {0, 0}}, {{ 1, -1, -1}, { 1,  0,  0}, {0, 1}},
};

constexpr std::array<int, Surface::kCorners> kCubeTriangles[] = {
    { 0,  1,  2}, { 0,  2,  3},  // front
    { 6,  5,  4}, { 7,  6,  4},  // back
    {14, 13,  9}, {10, 14,  9},  // top
    { 8, 12, 15}, { 8, 15, 11},  // bottom
    {22, 18, 19}, {23, 22, 19},  // right
    {16, 17, 21}, {16, 21, 20},  // left
};
// clang-format on

bool IsSegmentCount(int segments) {
    return segments >= Mesh::kMinSegments && segments <= Mesh::kMaxSegments;
}

float Fraction(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

int AddToFirstSet(Surface& surface, const Vector& position, Uv uv) {
    return surface.AddVertex(position.x, position.y, position.z, uv.u, uv.v);
}

int AddToBothSets(Surface& surface, const Vector& position, Uv uv) {
    const int vertex = AddToFirstSet(surface, position, uv);
    surface.VertexTexCoords(vertex, uv.u, uv.v, 0, /*set=*/1);
    return vertex;
}

/// A circle around the y axis, cut into slices. It starts at +z and turns towards +x, while the
/// texture runs from u = 1 down to 0.
struct Ring {
    /// The point after the last slice is exactly the first, so that the seam closes.
    Vector Point(int index) const {
        const double angle = kQuarterTurn + kFullTurn * (index % slices) / slices;
        return {static_cast<float>(-radius * CosDeg(angle)), y,
                static_cast<float>(radius * SinDeg(angle))};
    }

    float U(int index) const { return 1 - Fraction(index, slices); }
    float MiddleU(int slice) const { return (U(slice) + U(slice + 1)) / 2; }

    /// Adds a point with the texture wrapped around the ring.
    int AddSideVertex(Surface& surface, int index) const {
        return AddToBothSets(surface, Point(index), {U(index), v});
    }

    /// Adds a point with the texture laid flat across the ring.
    int AddCapVertex(Surface& surface, int index) const {
        const Vector point = Point(index);
        return AddToBothSets(surface, point, {(point.x + 1) / 2, (point.z + 1) / 2});
    }

    int slices;
    float y;
    float v;
    double radius = 1;
};

Ring TopRing(int slices) { return {.slices = slices, .y = 1, .v = 0}; }
Ring BottomRing(int slices) { return {.slices = slices, .y = -1, .v = 1}; }

/// A sphere's circle of latitude, from 0 at the top pole to `segments` at the bottom.
Ring Latitude(int index, int segments) {
    const double polar_angle = kHalfTurn * index / segments;
    return {.slices = 2 * segments,
            .y = static_cast<float>(CosDeg(polar_angle)),
            .v = Fraction(index, segments),
            .radius = SinDeg(polar_angle)};
}

/// One triangle at each pole.
void AddSphereCaps(Surface& surface, const Ring& upper, const Ring& lower, int slice) {
    const auto add = [&](const Ring& ring, int index) {
        return AddToFirstSet(surface, ring.Point(index), {ring.U(index), ring.v});
    };
    const int top = AddToFirstSet(surface, {0, 1, 0}, {upper.MiddleU(slice), 0});
    const int bottom = AddToFirstSet(surface, {0, -1, 0}, {lower.MiddleU(slice), 1});
    const int upper_start = add(upper, slice);
    const int lower_start = add(lower, slice);
    const int upper_end = add(upper, slice + 1);
    const int lower_end = add(lower, slice + 1);
    surface.AddTriangle(top, upper_start, upper_end);
    surface.AddTriangle(lower_end, lower_start, bottom);
}

constexpr int kSpherePatchVertices = 4;

void AddSpherePatch(Surface& surface, const Ring& upper, const Ring& lower, int slice) {
    const int upper_start = upper.AddSideVertex(surface, slice);
    const int lower_start = lower.AddSideVertex(surface, slice);
    const int upper_end = upper.AddSideVertex(surface, slice + 1);
    const int lower_end = lower.AddSideVertex(surface, slice + 1);
    surface.AddTriangle(upper_end, upper_start, lower_start);
    surface.AddTriangle(lower_end, upper_end, lower_start);
}

void AddCylinderSide(Surface& surface, int segments) {
    for (const Ring& ring : {TopRing(segments), BottomRing(segments)}) {
        for (int index = 0; index <= segments; ++index) ring.AddSideVertex(surface, index);
    }
    for (int top = 0; top < segments; ++top) {
        const int bottom = top + segments + 1;
        surface.AddTriangle(top + 1, top, bottom);
        surface.AddTriangle(bottom + 1, top + 1, bottom);
    }
}

/// Two fans, whose vertices alternate.
void AddCylinderCaps(Surface& surface, int segments) {
    for (int index = 0; index < segments; ++index) {
        const int top = TopRing(segments).AddCapVertex(surface, index);
        const int bottom = BottomRing(segments).AddCapVertex(surface, index);
        if (index < 2) continue;
        surface.AddTriangle(0, top - 2, top);
        surface.AddTriangle(bottom, bottom - 2, 1);
    }
}

void AddConeSide(Surface& surface, int segments) {
    const Ring base = BottomRing(segments);
    int start = 0;
    for (int slice = 0; slice < segments; ++slice) {
        const int apex = AddToBothSets(surface, {0, 1, 0}, {base.MiddleU(slice), 0});
        if (slice == 0) start = base.AddSideVertex(surface, 0);
        const int end = base.AddSideVertex(surface, slice + 1);
        surface.AddTriangle(end, apex, start);
        start = end;
    }
}

/// A fan that goes all the way round, so its last triangle has no area.
void AddConeBase(Surface& surface, int segments) {
    for (int index = 0; index <= segments; ++index) {
        BottomRing(segments).AddCapVertex(surface, index);
        if (index >= 2) surface.AddTriangle(index, index - 1, 0);
    }
}

}  // namespace

Mesh* Mesh::CreateQuad(Entity* parent) {
    Mesh* const mesh = CreateMesh(parent);
    AddQuad(*mesh->CreateSurface(), {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    return mesh;
}

Mesh* Mesh::CreatePlane(int /*divisions*/, Entity* parent) {
    Mesh* const mesh = CreateMesh(parent);
    AddQuad(*mesh->CreateSurface(), {kPlaneReach, 0, 0}, {0, 0, kPlaneReach}, {0, 1, 0});
    return mesh;
}

Mesh* Mesh::CreateCube(Entity* parent) {
    Mesh* const mesh = CreateMesh(parent);
    Surface& surface = *mesh->CreateSurface();
    for (const CubeVertex& vertex : kCubeVertices) {
        surface.SetNormal(AddToBothSets(surface, vertex.position, vertex.uv), vertex.normal);
    }
    for (const auto& [a, b, c] : kCubeTriangles) surface.AddTriangle(a, b, c);
    return mesh;
}

Mesh* Mesh::CreateSphere(int segments, Entity* parent) {
    if (!IsSegmentCount(segments)) return nullptr;
    Mesh* const mesh = CreateMesh(parent);
    Surface* surface = mesh->CreateSurface();
    const int slices = 2 * segments;
    for (int slice = 0; slice < slices; ++slice) {
        AddSphereCaps(*surface, Latitude(1, segments), Latitude(segments - 1, segments), slice);
    }
    for (int slice = 0; slice < slices; ++slice) {
        for (int band = 1; band < segments - 1; ++band) {
            surface = &mesh->SurfaceWithRoom(*surface, kSpherePatchVertices);
            AddSpherePatch(*surface, Latitude(band, segments), Latitude(band + 1, segments), slice);
        }
    }
    // All surfaces at once, so that no edge shows where one continues in the next.
    std::vector<Surface*> surfaces;
    for (const auto& part : mesh->surf_list) surfaces.push_back(part.get());
    SmoothNormals(surfaces);
    return mesh;
}

Mesh* Mesh::CreateCylinder(int segments, int solid, Entity* parent) {
    if (!IsSegmentCount(segments)) return nullptr;
    Mesh* const mesh = CreateMesh(parent);
    AddCylinderSide(*mesh->CreateSurface(), segments);
    if (solid == 1) AddCylinderCaps(*mesh->CreateSurface(), segments);
    mesh->UpdateNormals();
    return mesh;
}

Mesh* Mesh::CreateCone(int segments, int solid, Entity* parent) {
    if (!IsSegmentCount(segments)) return nullptr;
    Mesh* const mesh = CreateMesh(parent);
    AddConeSide(*mesh->CreateSurface(), segments);
    if (solid == 1) AddConeBase(*mesh->CreateSurface(), segments);
    mesh->UpdateNormals();
    return mesh;
}

}  // namespace lumora::engine
