#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/core/scene/entity.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/surface.h"

// Who collides with whom, and what an entity has hit.

namespace lumora::engine {
namespace {

bool IsCollisionType(int type) { return type >= 0 && type < Entity::kCollisionTypes; }

/// The first entity among those that `source` has hit to satisfy `matches(const Entity&)`.
template <class Predicate>
Entity* FindHit(const Entity& source, Predicate matches) {
    const int count = std::min(source.no_collisions, static_cast<int>(source.impacts.size()));
    for (int index = 1; index <= count; ++index) {
        Entity* const hit = source.CollisionEntity(index);
        if (hit && matches(*hit)) return hit;
    }
    return nullptr;
}

}  // namespace

void Global3D::Collisions(int src_type, int dst_type, int method, int response) {
    if (!IsCollisionType(src_type) || !IsCollisionType(dst_type)) return;
    const CollisionPair wanted{src_type, dst_type, method, response};
    for (CollisionPair& pair : collision_pair_list) {
        if (pair.src_type == src_type && pair.dst_type == dst_type) {
            pair = wanted;
            return;
        }
    }
    collision_pair_list.push_back(wanted);
}

void Entity::EntityType(int type, int recursive) {
    if (type <= -kCollisionTypes || type >= kCollisionTypes) return;
    if (type < 0) collision_moving = 1;
    ApplyTo(recursive, [new_type = std::abs(type)](Entity& entity) {
        if (entity.collision_type != new_type && IsCollisionType(entity.collision_type)) {
            collision_type_list[entity.collision_type].Remove(entity);
        }
        if (new_type != 0) collision_type_list[new_type].AppendOnce(entity);
        entity.collision_type = new_type;
        entity.RememberPosition();
    });
}

void Entity::EntityRadius(float horizontal, float vertical) {
    radius_x = horizontal;
    radius_y = vertical != 0 ? vertical : horizontal;
}

void Entity::EntityBox(float x, float y, float z, float width, float height, float depth) {
    box_x = x;
    box_y = y;
    box_z = z;
    box_w = width;
    box_h = height;
    box_d = depth;
}

void Entity::ResetEntity() {
    ForgetImpacts();
    RememberPosition();
}

void Entity::ForgetImpacts() {
    impacts.clear();
    no_collisions = 0;
}

Entity* Entity::EntityCollided(int type) const {
    if (!IsCollisionType(type)) return nullptr;
    const auto has_type = [type](const Entity& hit) { return hit.collision_type == type; };
    if (Entity* const hit = FindHit(*this, has_type)) return hit;
    return collision_type_list[type].FindIf([this](const Entity& other) {
        return FindHit(other, [this](const Entity& hit) { return &hit == this; }) != nullptr;
    });
}

const Impact& Entity::ImpactAt(int index) const {
    static const Impact kNone;
    const bool exists = index >= 1 && index <= no_collisions && index <= std::ssize(impacts);
    return exists ? impacts[index - 1] : kNone;
}

Entity* Entity::CollisionEntity(int index) const { return ImpactAt(index).ent; }

Surface* Entity::CollisionSurface(int index) const {
    // The surface of a freed mesh may live on in its copies, but those were not hit.
    return CollisionEntity(index) ? ImpactAt(index).surface.get() : nullptr;
}

}  // namespace lumora::engine
