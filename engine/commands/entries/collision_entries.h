#pragma once

#include "engine/core/collision/collision.h"
#include "engine/core/scene/entity.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora {

inline void CollisionsEntry(int source_type, int target_type, int method, int response) {
    engine::Global3D::Collisions(source_type, target_type, method, response);
}

inline void ClearCollisionsEntry() { engine::Global3D::ClearCollisions(); }

inline void FreeCollisionPivotsEntry() { engine::Collision::FreeCollisionPivots(); }

inline void CollideEntityEntry(engine::Entity* entity, engine::Entity* other, int method,
                               int response) {
    if (entity && other) engine::Collision::CollideEntities(*entity, *other, method, response);
}

inline void TreeCheckEntry(engine::Mesh* mesh) {
    if (mesh) mesh->TreeCheck();
}

inline void EntityTypeEntry(engine::Entity* entity, int type, int recursive) {
    if (entity) entity->EntityType(type, recursive);
}

inline int GetEntityTypeEntry(engine::Entity* entity) {
    return entity ? entity->GetEntityType() : 0;
}

inline void EntityRadiusEntry(engine::Entity* entity, float horizontal, float vertical) {
    if (entity) entity->EntityRadius(horizontal, vertical);
}

inline void EntityBoxEntry(engine::Entity* entity, float x, float y, float z, float width,
                           float height, float depth) {
    if (entity) entity->EntityBox(x, y, z, width, height, depth);
}

inline void ResetEntityEntry(engine::Entity* entity) {
    if (entity) entity->ResetEntity();
}

inline engine::Entity* EntityCollidedEntry(engine::Entity* entity, int type) {
    return entity ? entity->EntityCollided(type) : nullptr;
}

inline int CountCollisionsEntry(engine::Entity* entity) {
    return entity ? entity->CountCollisions() : 0;
}

inline float CollisionXEntry(engine::Entity* entity, int index) {
    return entity ? entity->CollisionX(index) : 0;
}

inline float CollisionYEntry(engine::Entity* entity, int index) {
    return entity ? entity->CollisionY(index) : 0;
}

inline float CollisionZEntry(engine::Entity* entity, int index) {
    return entity ? entity->CollisionZ(index) : 0;
}

inline float CollisionNXEntry(engine::Entity* entity, int index) {
    return entity ? entity->CollisionNX(index) : 0;
}

inline float CollisionNYEntry(engine::Entity* entity, int index) {
    return entity ? entity->CollisionNY(index) : 0;
}

inline float CollisionNZEntry(engine::Entity* entity, int index) {
    return entity ? entity->CollisionNZ(index) : 0;
}

inline float CollisionTimeEntry(engine::Entity* entity, int index) {
    return entity ? entity->CollisionTime(index) : 0;
}

inline engine::Entity* CollisionEntityEntry(engine::Entity* entity, int index) {
    return entity ? entity->CollisionEntity(index) : nullptr;
}

inline engine::Surface* CollisionSurfaceEntry(engine::Entity* entity, int index) {
    return entity ? entity->CollisionSurface(index) : nullptr;
}

inline int CollisionTriangleEntry(engine::Entity* entity, int index) {
    return entity ? entity->CollisionTriangle(index) : 0;
}

}  // namespace lumora
