#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TMesh> CreateMesh(Handle<TEntity> parent) { return TMesh::CreateMesh(parent); }

std::shared_ptr<TMesh> NewMesh() { return TMesh::NewMesh(); }

std::shared_ptr<TMesh> CreateQuad(Handle<TEntity> parent) { return TMesh::CreateQuad(parent); }

std::shared_ptr<TMesh> CreateCube(Handle<TEntity> parent) { return TMesh::CreateCube(parent); }

std::shared_ptr<TMesh> CreateSphere(int segments, Handle<TEntity> parent) {
    return TMesh::CreateSphere(segments, parent);
}

std::shared_ptr<TMesh> CreateCylinder(int segments, int solid, Handle<TEntity> parent) {
    return TMesh::CreateCylinder(segments, solid, parent);
}

std::shared_ptr<TMesh> CreateCone(int segments, int solid, Handle<TEntity> parent) {
    return TMesh::CreateCone(segments, solid, parent);
}

std::shared_ptr<TMesh> CreatePlane(int divisions, Handle<TEntity> parent) {
    return TMesh::CreatePlane(divisions, parent);
}

std::shared_ptr<TMesh> CopyMesh(Handle<TMesh> mesh, Handle<TEntity> parent) {
    return mesh->CopyMesh(parent);
}

std::shared_ptr<TMesh> RepeatMesh(Handle<TMesh> mesh, Handle<TEntity> parent) {
    return mesh->RepeatMesh(parent);
}

std::shared_ptr<TSurface> CreateSurface(Handle<TMesh> mesh, Handle<TBrush> brush) {
    return mesh->CreateSurface(brush);
}

int CountSurfaces(Handle<TMesh> mesh) { return mesh->CountSurfaces(); }

std::shared_ptr<TSurface> GetSurface(Handle<TMesh> mesh, int index) {
    return mesh->GetSurface(index);
}

std::shared_ptr<TSurface> FindSurface(Handle<TMesh> mesh, Handle<TBrush> brush) {
    return mesh->FindSurface(brush);
}

void MeshListAdd(Handle<TMesh> mesh, Handle<TSurface> surface, int animated) {
    if (animated) {
        mesh->MeshListAdd(mesh->anim_surf_list, surface);
    } else {
        mesh->MeshListAdd(mesh->surf_list, surface);
    }
}

float MeshWidth(Handle<TMesh> mesh) { return mesh->MeshWidth(); }

float MeshHeight(Handle<TMesh> mesh) { return mesh->MeshHeight(); }

float MeshDepth(Handle<TMesh> mesh) { return mesh->MeshDepth(); }

void PositionMesh(Handle<TMesh> mesh, float x, float y, float z) { mesh->PositionMesh(x, y, z); }

void ScaleMesh(Handle<TMesh> mesh, float x, float y, float z) { mesh->ScaleMesh(x, y, z); }

void RotateMesh(Handle<TMesh> mesh, float pitch, float yaw, float roll) {
    mesh->RotateMesh(pitch, yaw, roll);
}

void FitMesh(Handle<TMesh> mesh, float x, float y, float z, float width, float height, float depth,
             int uniform) {
    mesh->FitMesh(x, y, z, width, height, depth, uniform);
}

void FlipMesh(Handle<TMesh> mesh) { mesh->FlipMesh(); }

void UpdateNormals(Handle<TMesh> mesh) { mesh->UpdateNormals(); }

void AddMesh(Handle<TMesh> mesh, Handle<TMesh> destination) { mesh->AddMesh(destination); }

void PositionAnimMesh(Handle<TMesh> mesh, float x, float y, float z) {
    mesh->PositionAnimMesh(x, y, z);
}

void ScaleAnimMesh(Handle<TMesh> mesh, float x, float y, float z) { mesh->ScaleAnimMesh(x, y, z); }

void RotateAnimMesh(Handle<TMesh> mesh, float pitch, float yaw, float roll) {
    mesh->RotateAnimMesh(pitch, yaw, roll);
}

void PaintMesh(Handle<TMesh> mesh, Handle<TBrush> brush) { mesh->PaintMesh(brush); }

void LightMesh(Handle<TMesh> mesh, float red, float green, float blue, float range, float x,
               float y, float z) {
    mesh->LightMesh(red, green, blue, range, x, y, z);
}

// ---- Solids ----

std::shared_ptr<TMesh> MeshCSG(Handle<TMesh> mesh, Handle<TMesh> other, int method) {
    return TMesh::MeshCSG(mesh, other, method);
}

int MeshesIntersect(Handle<TMesh> mesh, Handle<TMesh> other) {
    return mesh->MeshesIntersect(other);
}

}  // namespace lumora
