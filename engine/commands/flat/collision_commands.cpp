#include "engine/commands/commands.h"
#include "engine/commands/entries/collision_entries.h"

namespace lumora {

void Collisions(int source_type, int target_type, int method, int response) {
    TGlobal3D::Collisions(source_type, target_type, method, response);
}

void ClearCollisions() { TGlobal3D::ClearCollisions(); }

void CollideEntity(Handle<TEntity> entity, Handle<TEntity> other, int method, int response) {
    CollideEntityEntry(entity->instance, other->instance, method, response);
}

void EntityType(Handle<TEntity> entity, int type, int recursive) {
    entity->EntityType(type, recursive);
}

int GetEntityType(Handle<TEntity> entity) { return entity->GetEntityType(); }

void EntityRadius(Handle<TEntity> entity, float horizontal, float vertical) {
    entity->EntityRadius(horizontal, vertical);
}

void EntityBox(Handle<TEntity> entity, float x, float y, float z, float width, float height,
               float depth) {
    entity->EntityBox(x, y, z, width, height, depth);
}

void ResetEntity(Handle<TEntity> entity) { entity->ResetEntity(); }

std::shared_ptr<TEntity> EntityCollided(Handle<TEntity> entity, int type) {
    return entity->EntityCollided(type);
}

int CountCollisions(Handle<TEntity> entity) { return entity->CountCollisions(); }

float CollisionX(Handle<TEntity> entity, int index) { return entity->CollisionX(index); }
float CollisionY(Handle<TEntity> entity, int index) { return entity->CollisionY(index); }
float CollisionZ(Handle<TEntity> entity, int index) { return entity->CollisionZ(index); }
float CollisionNX(Handle<TEntity> entity, int index) { return entity->CollisionNX(index); }
float CollisionNY(Handle<TEntity> entity, int index) { return entity->CollisionNY(index); }
float CollisionNZ(Handle<TEntity> entity, int index) { return entity->CollisionNZ(index); }
float CollisionTime(Handle<TEntity> entity, int index) { return entity->CollisionTime(index); }

std::shared_ptr<TEntity> CollisionEntity(Handle<TEntity> entity, int index) {
    return entity->CollisionEntity(index);
}

std::shared_ptr<TSurface> CollisionSurface(Handle<TEntity> entity, int index) {
    return entity->CollisionSurface(index);
}

int CollisionTriangle(Handle<TEntity> entity, int index) {
    return entity->CollisionTriangle(index);
}

}  // namespace lumora
