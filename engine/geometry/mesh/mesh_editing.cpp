#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/animation/animation_modes.h"
#include "engine/core/base/flags.h"
#include "engine/geometry/mesh/bounds.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

constexpr int kAxes = 3;

/// A mesh thinner than this along an axis is flat there.
constexpr float kFlat = 0.0001f;

/// How many positions a surface holds: with vertex animation, those of every whole key.
std::size_t PositionsToMap(const Mesh& mesh, const Surface& surface) {
    const auto vertices = static_cast<std::size_t>(surface.StoredVertices());
    const bool has_keys = mesh.anim > 0 && !Is(mesh.anim, AnimKind::kBones) &&
                          !Is(mesh.anim, AnimKind::kBaked) && vertices > 0;
    return has_keys ? surface.vert_coords.size() / (kAxes * vertices) * vertices : vertices;
}

/// Replaces every position by `move(position)`, in every key of a vertex animation too.
template <class Function>
void MapPositions(Mesh& mesh, const Function& move) {
    for (const auto& surface : mesh.EditableSurfaces()) {
        float* const values = surface->vert_coords.data();
        for (std::size_t at = 0; at < kAxes * PositionsToMap(mesh, *surface); at += kAxes) {
            const Vector moved = FlipZ(move(FlipZ({values[at], values[at + 1], values[at + 2]})));
            for (int axis = 0; axis < kAxes; ++axis) values[at + axis] = moved[axis];
        }
        surface->MarkChanged(Changed::kPositions);
    }
    mesh.MarkShapeChanged();
}

/// Replaces every normal by `turn(normal)`.
template <class Function>
void MapNormals(Mesh& mesh, const Function& turn) {
    for (const auto& surface : mesh.EditableSurfaces()) {
        for (int vertex = 0; vertex < surface->StoredVertices(); ++vertex) {
            surface->SetNormal(vertex, turn(surface->Normal(vertex)));
        }
        surface->MarkChanged(Changed::kNormals);
    }
}

/// The surface of `mesh` that `source` can be merged into; a new one if there is none.
Surface& MergeTarget(Mesh& mesh, const Surface& source) {
    for (const auto& surface : mesh.EditableSurfaces()) {
        if (Brush::CompareBrushes(&surface->brush, &source.brush) &&
            surface->HasRoomFor(source.StoredVertices())) {
            return *surface;
        }
    }
    return *mesh.CreateSurface(&source.brush);
}

void AddInWorldSpace(Mesh& mesh, Mesh& target) {
    Mesh stand_alone;
    const bool shares = mesh.AsSprite() || !Is(mesh.shared_surf, Sharing::kOwn);
    if (shares) {
        for (const auto& surface : mesh.surf_list) {
            stand_alone.surf_list.push_back(surface->CloneGeometry());
            ++stand_alone.no_surfs;
        }
    }
    Mesh& moved = shares ? stand_alone : mesh;
    moved.TransformMesh(mesh.mat);
    moved.AddMesh(target);
}

/// The largest box with the proportions of `extent` that fits into one of `size`.
Vector SizeInProportion(const Vector& extent, const Vector& size) {
    int tightest = -1;
    float ratio = 0;
    for (int axis = 0; axis < kAxes; ++axis) {
        if (extent[axis] == 0 || (tightest >= 0 && extent[axis] / size[axis] <= ratio)) continue;
        tightest = axis;
        ratio = extent[axis] / size[axis];
    }
    if (tightest < 0) return {};
    Vector shrunk = extent / ratio;
    shrunk[tightest] = size[tightest];
    return shrunk;
}

Vector NormalFactors(const Vector& extent, const Vector& size) {
    Vector factors = extent / size;
    for (int axis = 0; axis < kAxes; ++axis) {
        if (factors[axis] == 0 || !std::isfinite(factors[axis])) factors[axis] = 1;
    }
    return factors;
}

/// Takes a position from its place within `bounds` to the same place within a box.
Vector FitPosition(Vector position, const Bounds& bounds, const Vector& origin,
                   const Vector& size) {
    const Vector range = bounds.Size();
    for (int axis = 0; axis < kAxes; ++axis) {
        const float offset = position[axis] - bounds.min[axis];
        const float fitted =
            origin[axis] + (range[axis] < kFlat ? 0 : offset * size[axis] / range[axis]);
        if (std::isfinite(fitted)) position[axis] = fitted;
    }
    return position;
}

}  // namespace

void Mesh::AddMesh(Mesh& destination) {
    // The destination may be this mesh, whose list then grows on the way.
    const std::size_t count = no_surfs == kRepeat ? surf_list.size() : EditableSurfaces().size();
    for (std::size_t i = 0; i < count; ++i) {
        const Surface& source = *surf_list[i];
        if (source.StoredVertices() == 0 && source.StoredTriangles() == 0) continue;
        MergeTarget(destination, source).Append(source);
    }
    destination.MarkShapeChanged();
}

Mesh* Mesh::CollapseChildren(Entity& entity, Mesh& target) {
    for (Entity* child : entity.child_list) {
        Mesh* const mesh = child->AsMesh();
        if (mesh && mesh != &target) AddInWorldSpace(*mesh, target);
        CollapseChildren(*child, target);
    }
    return &target;
}

Mesh* Mesh::CollapseAnimMesh(Mesh* target) {
    if (!target) target = NewMesh();
    if (target != this) AddInWorldSpace(*this, *target);
    return CollapseChildren(*this, *target);
}

void Mesh::FlipMesh() {
    for (const auto& surface : EditableSurfaces()) surface->Flip();
    reset_col_tree = 1;
}

void Mesh::FitMesh(float x, float y, float z, float width, float height, float depth, int uniform) {
    const Vector extent = Extent();
    const Vector box{width, height, depth};
    const Vector size = uniform == 1 ? SizeInProportion(extent, box) : box;
    const Vector origin = Vector{x, y, z} + (box - size) / 2;
    const Vector factors = NormalFactors(extent, size);

    Bounds bounds;
    for (const auto& surface : EditableSurfaces()) bounds.Include(*surface);
    MapPositions(*this, [&](const Vector& p) { return FitPosition(p, bounds, origin, size); });
    MapNormals(*this, [&](const Vector& normal) { return normal * factors; });
}

void Mesh::ScaleMesh(float x, float y, float z) {
    MapPositions(*this, [=](const Vector& position) { return position * Vector{x, y, z}; });
}

void Mesh::RotateMesh(float pitch, float yaw, float roll) {
    TransformMesh(Matrix::EulerRotation(pitch, yaw, roll));
}

void Mesh::PositionMesh(float x, float y, float z) {
    MapPositions(*this, [=](const Vector& position) { return position + Vector{x, y, z}; });
}

void Mesh::TransformMesh(const Matrix& transform) {
    MapPositions(*this, [&](const Vector& p) { return FlipZ(transform.TransformPoint(FlipZ(p))); });
    MapNormals(*this,
               [&](const Vector& n) { return FlipZ(transform.TransformDirection(FlipZ(n))); });
}

void Mesh::UpdateNormals() {
    for (const auto& surface : EditableSurfaces()) surface->UpdateNormals();
}

}  // namespace lumora::engine
