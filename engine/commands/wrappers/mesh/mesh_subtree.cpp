#include "engine/commands/wrappers/mesh/mesh.h"

#include "engine/commands/entries/mesh_entries.h"
#include "engine/commands/entries/surface_entries.h"
#include "engine/commands/wrappers/mesh/surface.h"

namespace lumora {
namespace {

/// Calls `visit(engine::Entity*)` for `top` and its descendants, depth first. It makes no wrappers.
void ForEachEntity(engine::Entity* top, const auto& visit) {
    constexpr int kChildren = decltype(TEntity::child_list)::kListId;
    visit(top);
    for (int cursor = 0; cursor < EntityChildCountEntry(top, kChildren);) {
        ForEachEntity(EntityChildItemEntry(top, kChildren, &cursor, nullptr), visit);
    }
}

void ForEachMesh(engine::Entity* top, const auto& visit) {
    ForEachEntity(top, [&](engine::Entity* entity) {
        if (engine::Mesh* const mesh = EntityAsMeshEntry(entity)) visit(mesh);
    });
}

}  // namespace

void TMesh::CreateAllChildren() { ForEachEntity(instance, TEntity::CreateObject); }

void TMesh::PositionAnimMesh(float x, float y, float z) {
    ForEachMesh(instance, [=](engine::Mesh* mesh) { PositionMeshEntry(mesh, x, y, z); });
}

void TMesh::ScaleAnimMesh(float x, float y, float z) {
    ForEachMesh(instance, [=](engine::Mesh* mesh) { ScaleMeshEntry(mesh, x, y, z); });
}

void TMesh::RotateAnimMesh(float pitch, float yaw, float roll) {
    ForEachMesh(instance, [=](engine::Mesh* mesh) { RotateMeshEntry(mesh, -pitch, yaw, roll); });
}

std::shared_ptr<TMesh> TMesh::CollapseAnimMesh() const {
    constexpr int kSurfaces = decltype(surf_list)::kListId;
    constexpr int kWorldMatrix = 4;
    if (!instance) return nullptr;

    std::shared_ptr<TMesh> whole = NewMesh();
    ForEachMesh(instance, [&](engine::Mesh* source) {
        // Shares this mesh's copies with the result, so that they can be transformed on their own.
        const std::shared_ptr<TMesh> part = NewMesh();
        for (int cursor = 0; cursor < MeshListCountEntry(source, kSurfaces);) {
            engine::Surface* const surface = MeshListItemEntry(source, kSurfaces, &cursor, nullptr);
            const std::shared_ptr<TSurface> copy =
                TSurface::CreateObject(SurfaceCopyEntry(surface));
            part->AppendSurface(copy);
            whole->AppendSurface(copy);
        }
        TransformMeshEntry(part->object(), EntityMatrixEntry(source, kWorldMatrix));
        part->FreeEntity();
    });
    return whole;
}

void TMesh::AppendSurface(Handle<TSurface> surface) {
    MeshListAdd(surf_list, surface);
    ++*no_surfs;
}

std::shared_ptr<TMesh> TMesh::CollapseChildren(Handle<TEntity> entity, Handle<TMesh> target) const {
    return CreateObject(CollapseChildrenEntry(object(), entity->instance, target->object()));
}

}  // namespace lumora
