#pragma once

#include "engine/core/base/callout.h"
#include "engine/core/gl/context.h"
#include "engine/geometry/csg/csg.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora {

inline engine::Mesh* NewMeshEntry() { return engine::Mesh::NewMesh(); }

inline engine::Mesh* CreateMeshEntry(engine::Entity* parent) {
    return engine::Mesh::CreateMesh(parent);
}

inline engine::Mesh* CreateQuadEntry(engine::Entity* parent) {
    return engine::Mesh::CreateQuad(parent);
}

inline engine::Mesh* CreateCubeEntry(engine::Entity* parent) {
    return engine::Mesh::CreateCube(parent);
}

inline engine::Mesh* CreateSphereEntry(int segments, engine::Entity* parent) {
    return engine::Mesh::CreateSphere(segments, parent);
}

inline engine::Mesh* CreateCylinderEntry(int segments, int solid, engine::Entity* parent) {
    return engine::Mesh::CreateCylinder(segments, solid != 0, parent);
}

inline engine::Mesh* CreateConeEntry(int segments, int solid, engine::Entity* parent) {
    return engine::Mesh::CreateCone(segments, solid != 0, parent);
}

/// The engine's own plane, which is large but stays where it is put.
inline engine::Mesh* CreatePlaneEntry(int divisions, engine::Entity* parent) {
    return engine::Mesh::CreatePlane(divisions, parent);
}

/// Null for an entity of another class.
inline engine::Mesh* EntityAsMeshEntry(engine::Entity* entity) {
    return entity ? entity->AsMesh() : nullptr;
}

inline engine::Mesh* CopyMeshEntry(engine::Mesh* mesh, engine::Entity* parent) {
    return mesh ? mesh->CopyMesh(parent) : nullptr;
}

inline engine::Mesh* RepeatMeshEntry(engine::Mesh* mesh, engine::Entity* parent) {
    return mesh ? mesh->RepeatMesh(parent) : nullptr;
}

inline engine::Surface* CreateSurfaceEntry(engine::Mesh* mesh, engine::Brush* brush) {
    return mesh ? mesh->CreateSurface(brush) : nullptr;
}

inline int CountSurfacesEntry(engine::Mesh* mesh) { return mesh ? mesh->CountSurfaces() : 0; }

inline engine::Surface* GetSurfaceEntry(engine::Mesh* mesh, int index) {
    return mesh ? mesh->GetSurface(index) : nullptr;
}

inline engine::Surface* FindSurfaceEntry(engine::Mesh* mesh, engine::Brush* brush) {
    if (!mesh) return nullptr;
    for (const auto& surface : mesh->surf_list) {
        if (engine::Brush::CompareBrushes(&surface->brush, brush)) return surface.get();
    }
    return nullptr;
}

inline float MeshWidthEntry(engine::Mesh* mesh) { return mesh ? mesh->MeshWidth() : 0; }

inline float MeshHeightEntry(engine::Mesh* mesh) { return mesh ? mesh->MeshHeight() : 0; }

inline float MeshDepthEntry(engine::Mesh* mesh) { return mesh ? mesh->MeshDepth() : 0; }

inline void GetBoundsEntry(engine::Mesh* mesh) {
    if (mesh) mesh->GetBounds();
}

inline void PositionMeshEntry(engine::Mesh* mesh, float x, float y, float z) {
    if (mesh) mesh->PositionMesh(x, y, z);
}

inline void ScaleMeshEntry(engine::Mesh* mesh, float x, float y, float z) {
    if (mesh) mesh->ScaleMesh(x, y, z);
}

inline void RotateMeshEntry(engine::Mesh* mesh, float pitch, float yaw, float roll) {
    if (mesh) mesh->RotateMesh(pitch, yaw, roll);
}

inline void FitMeshEntry(engine::Mesh* mesh, float x, float y, float z, float width, float height,
                         float depth, int uniform) {
    if (mesh) mesh->FitMesh(x, y, z, width, height, depth, uniform != 0);
}

inline void FlipMeshEntry(engine::Mesh* mesh) {
    if (mesh) mesh->FlipMesh();
}

inline void MeshUpdateNormalsEntry(engine::Mesh* mesh) {
    if (mesh) mesh->UpdateNormals();
}

inline void AddMeshEntry(engine::Mesh* mesh, engine::Mesh* destination) {
    if (mesh && destination) mesh->AddMesh(*destination);
}

inline void TransformMeshEntry(engine::Mesh* mesh, engine::Matrix* matrix) {
    if (mesh && matrix) mesh->TransformMesh(*matrix);
}

inline engine::Mesh* CollapseChildrenEntry(engine::Mesh* mesh, engine::Entity* entity,
                                           engine::Mesh* target) {
    return mesh && entity && target ? engine::Mesh::CollapseChildren(*entity, *target) : nullptr;
}

inline void PaintMeshEntry(engine::Mesh* mesh, engine::Brush* brush) {
    if (mesh && brush) mesh->PaintMesh(*brush);
}

inline void LightMeshEntry(engine::Mesh* mesh, float red, float green, float blue, float range,
                           float x, float y, float z) {
    if (mesh) mesh->LightMesh(red, green, blue, range, x, y, z);
}

inline void MeshColorEntry(engine::Mesh* mesh, float red, float green, float blue, float alpha) {
    if (mesh) mesh->MeshColor(red, green, blue, alpha);
}

inline void MeshRedEntry(engine::Mesh* mesh, float red) {
    if (mesh) mesh->MeshRed(red);
}

inline void MeshGreenEntry(engine::Mesh* mesh, float green) {
    if (mesh) mesh->MeshGreen(green);
}

inline void MeshBlueEntry(engine::Mesh* mesh, float blue) {
    if (mesh) mesh->MeshBlue(blue);
}

inline void MeshAlphaEntry(engine::Mesh* mesh, float alpha) {
    if (mesh) mesh->MeshAlpha(alpha);
}

inline int AlphaEntry(engine::Mesh* mesh) { return mesh ? mesh->Alpha() : 0; }

/// Draws nothing without a context, or from inside a callback, which it would meet again.
inline void MeshRenderEntry(engine::Mesh* mesh) {
    if (mesh && engine::gl::HasContext() && !engine::Callout::Inside()) mesh->Render();
}

/// Draws nothing without a context.
inline void UpdateShadowEntry(engine::Mesh* mesh) {
    if (mesh && engine::gl::HasContext()) mesh->UpdateShadow();
}

// ---- Solids ----

inline engine::Mesh* MeshCSGEntry(engine::Mesh* mesh, engine::Mesh* other, int method) {
    return mesh && other ? engine::CSG::MeshCSG(*mesh, *other, method) : nullptr;
}

inline int MeshesIntersectEntry(engine::Mesh* mesh, engine::Mesh* other) {
    return mesh && other ? mesh->MeshesIntersect(*other) : 0;
}

}  // namespace lumora
