// What the world, entities and meshes have of collisions.

#include "engine/commands/entries/collision_entries.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/scene/entity.h"
#include "engine/commands/wrappers/world/global3d.h"

namespace lumora {

void TGlobal3D::Collisions(int source_type, int target_type, int method, int response) {
    CollisionsEntry(source_type, target_type, method, response);
}

void TGlobal3D::ClearCollisions() { ClearCollisionsEntry(); }

void TGlobal3D::WrapCollisionPivots() {
    constexpr int kFirstId = 8, kLastId = 13;
    for (int id = kFirstId; id <= kLastId; ++id) {
        if (TEntity::CreateObject(StaticObjectEntry(class_id::kCollision, id))) pivots_exist = 1;
    }
}

void TGlobal3D::FreeCollisionPivots() {
    if (pivots_exist == 1) DropCollisionPivots();
}

void TGlobal3D::DropCollisionPivots() {
    pivots_exist = 0;
    FreeCollisionPivotsEntry();
}

void TMesh::TreeCheck() { TreeCheckEntry(object()); }

void TEntity::EntityType(int type, int recursive) { EntityTypeEntry(instance, type, recursive); }

int TEntity::GetEntityType() const { return GetEntityTypeEntry(instance); }

void TEntity::EntityRadius(float horizontal, float vertical) {
    EntityRadiusEntry(instance, horizontal, vertical);
}

void TEntity::EntityBox(float x, float y, float z, float width, float height, float depth) {
    EntityBoxEntry(instance, x, y, z, width, height, depth);
}

void TEntity::ResetEntity() { ResetEntityEntry(instance); }

std::shared_ptr<TEntity> TEntity::EntityCollided(int type) const {
    return GetObject(EntityCollidedEntry(instance, type));
}

int TEntity::CountCollisions() const { return CountCollisionsEntry(instance); }

float TEntity::CollisionX(int index) const { return CollisionXEntry(instance, index); }
float TEntity::CollisionY(int index) const { return CollisionYEntry(instance, index); }
float TEntity::CollisionZ(int index) const { return CollisionZEntry(instance, index); }
float TEntity::CollisionNX(int index) const { return CollisionNXEntry(instance, index); }
float TEntity::CollisionNY(int index) const { return CollisionNYEntry(instance, index); }
float TEntity::CollisionNZ(int index) const { return CollisionNZEntry(instance, index); }
float TEntity::CollisionTime(int index) const { return CollisionTimeEntry(instance, index); }

std::shared_ptr<TEntity> TEntity::CollisionEntity(int index) const {
    return GetObject(CollisionEntityEntry(instance, index));
}

std::shared_ptr<TSurface> TEntity::CollisionSurface(int index) const {
    return TSurface::WrapperOfSurfaceOf(CollisionEntityEntry(instance, index),
                                        CollisionSurfaceEntry(instance, index));
}

int TEntity::CollisionTriangle(int index) const { return CollisionTriangleEntry(instance, index); }

}  // namespace lumora
