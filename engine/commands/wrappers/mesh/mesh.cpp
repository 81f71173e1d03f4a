#include "engine/commands/wrappers/mesh/mesh.h"

#include "engine/commands/entries/mesh_entries.h"
#include "engine/commands/entries/surface_entries.h"
#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/mesh/surface.h"

namespace lumora {

std::shared_ptr<TMesh> TMesh::NewMesh() { return CreateObject(NewMeshEntry()); }

std::shared_ptr<TMesh> TMesh::CreateMesh(Handle<TEntity> new_parent) {
    return CreateUnder(new_parent, CreateMeshEntry);
}

std::shared_ptr<TMesh> TMesh::CreateQuad(Handle<TEntity> new_parent) {
    return CreateUnder(new_parent, CreateQuadEntry);
}

std::shared_ptr<TMesh> TMesh::CreateCube(Handle<TEntity> new_parent) {
    return CreateUnder(new_parent, CreateCubeEntry);
}

std::shared_ptr<TMesh> TMesh::CreateSphere(int segments, Handle<TEntity> new_parent) {
    return CreateUnder(new_parent, CreateSphereEntry, segments);
}

std::shared_ptr<TMesh> TMesh::CreateCylinder(int segments, int solid, Handle<TEntity> new_parent) {
    return CreateUnder(new_parent, CreateCylinderEntry, segments, solid);
}

std::shared_ptr<TMesh> TMesh::CreateCone(int segments, int solid, Handle<TEntity> new_parent) {
    return CreateUnder(new_parent, CreateConeEntry, segments, solid);
}

std::shared_ptr<TMesh> TMesh::CopyMesh(Handle<TEntity> new_parent) const {
    return CreateUnder(new_parent, CopyMeshEntry, object());
}

std::shared_ptr<TMesh> TMesh::RepeatMesh(Handle<TEntity> new_parent) const {
    return CreateUnder(new_parent, RepeatMeshEntry, object());
}

std::shared_ptr<TSurface> TMesh::CreateSurface(Handle<TBrush> paint) {
    if (paint.released()) return nullptr;
    return TSurface::CreateObject(CreateSurfaceEntry(object(), paint->instance));
}

int TMesh::CountSurfaces() const { return CountSurfacesEntry(object()); }

std::shared_ptr<TSurface> TMesh::GetSurface(int index) const {
    return TSurface::CreateObject(GetSurfaceEntry(object(), index));
}

std::shared_ptr<TSurface> TMesh::FindSurface(Handle<TBrush> paint) const {
    return TSurface::CreateObject(FindSurfaceEntry(object(), paint->instance));
}

int TMesh::CountVertices() const {
    int sum = 0;
    for (int index = 1; index <= CountSurfaces(); ++index)
        sum += CountVerticesEntry(GetSurfaceEntry(object(), index));
    return sum;
}

int TMesh::CountTriangles() const {
    int sum = 0;
    for (int index = 1; index <= CountSurfaces(); ++index)
        sum += CountTrianglesEntry(GetSurfaceEntry(object(), index));
    return sum;
}

void TMesh::MeshListAdd(const WrapperList& list, Handle<TSurface> surface) {
    if (list.Is(surf_list))
        MeshListAddEntry(instance, decltype(surf_list)::kListId, surface->instance);
    if (list.Is(anim_surf_list))
        MeshListAddEntry(instance, decltype(anim_surf_list)::kListId, surface->instance);
}

void TMesh::MeshListRemove(const WrapperList& list, Handle<TSurface> surface) {
    if (list.Is(surf_list))
        MeshListRemoveEntry(instance, decltype(surf_list)::kListId, surface->instance);
    if (list.Is(anim_surf_list))
        MeshListRemoveEntry(instance, decltype(anim_surf_list)::kListId, surface->instance);
}

float TMesh::MeshWidth() const { return MeshWidthEntry(object()); }

float TMesh::MeshHeight() const { return MeshHeightEntry(object()); }

float TMesh::MeshDepth() const { return MeshDepthEntry(object()); }

void TMesh::GetBounds() { GetBoundsEntry(object()); }

void TMesh::PositionMesh(float x, float y, float z) { PositionMeshEntry(object(), x, y, z); }

void TMesh::ScaleMesh(float x, float y, float z) { ScaleMeshEntry(object(), x, y, z); }

void TMesh::RotateMesh(float pitch, float yaw, float roll) {
    RotateMeshEntry(object(), -pitch, yaw, roll);
}

void TMesh::FitMesh(float x, float y, float z, float width, float height, float depth,
                    int uniform) {
    FitMeshEntry(object(), x, y, z, width, height, depth, uniform);
}

void TMesh::FlipMesh() { FlipMeshEntry(object()); }

void TMesh::UpdateNormals() { MeshUpdateNormalsEntry(object()); }

void TMesh::AddMesh(Handle<TMesh> destination) { AddMeshEntry(object(), destination->object()); }

void TMesh::TransformMesh(Handle<TMatPtr> matrix) {
    TransformMeshEntry(object(), matrix->instance);
}

std::shared_ptr<TMesh> TMesh::MeshCSG(Handle<TMesh> mesh, Handle<TMesh> other, int method) {
    return CreateObject(MeshCSGEntry(mesh->object(), other->object(), method));
}

int TMesh::MeshesIntersect(Handle<TMesh> other) const {
    return MeshesIntersectEntry(object(), other->object());
}

void TMesh::PaintMesh(Handle<TBrush> paint) { PaintMeshEntry(object(), paint->instance); }

void TMesh::LightMesh(float red, float green, float blue, float range, float x, float y, float z) {
    LightMeshEntry(object(), red, green, blue, range, x, y, z);
}

void TMesh::MeshColor(float red, float green, float blue, float alpha) {
    MeshColorEntry(object(), red, green, blue, alpha);
}

void TMesh::MeshRed(float red) { MeshRedEntry(object(), red); }

void TMesh::MeshGreen(float green) { MeshGreenEntry(object(), green); }

void TMesh::MeshBlue(float blue) { MeshBlueEntry(object(), blue); }

void TMesh::MeshAlpha(float alpha) { MeshAlphaEntry(object(), alpha); }

int TMesh::Alpha() { return AlphaEntry(object()); }

void TMesh::Render() { MeshRenderEntry(object()); }

void TMesh::UpdateShadow() { UpdateShadowEntry(object()); }

}  // namespace lumora
