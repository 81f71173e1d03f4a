#include <array>
#include <optional>
#include <vector>

#include "engine/core/base/flags.h"
#include "engine/core/collision/collision.h"
#include "engine/core/collision/sweep/collision_sweep.h"
#include "engine/core/collision/sweep/sweep_results.h"
#include "engine/core/collision/target.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine::Collision {
namespace {

const Registry<Entity>& SourcesOf(const CollisionPair& pair) {
    return Entity::collision_type_list[pair.src_type];
}

const Registry<Entity>& TargetsOf(const CollisionPair& pair) {
    return Entity::collision_type_list[pair.dst_type];
}

bool CanMeet(const Entity& source, const Entity& target) {
    return &source != &target && !target.Hidden();
}

void PlaceAt(Entity& source, const Vector& position) {
    source.resp_x = position.x;
    source.resp_y = position.y;
    source.resp_z = position.z;
    source.PositionEntity(position.x, position.y, position.z, /*global=*/1);
}

/// The target that the sweep's present segment touches first, or null.
template <class Entities>
Entity* FirstTouched(const Entity& source, const Entities& targets, int method,
                     CollisionSweep& sweep, CollisionHit& hit) {
    const Line segment = sweep.WorldSegment();
    const float radius = sweep.WorldRadius();
    Entity* touched = nullptr;
    for (Entity* target : targets) {
        if (!CanMeet(source, *target)) continue;
        const Transform placement = Transform::FromWorldMatrix(
            target->collision_moving == 1 ? target->prev_mat : target->mat);
        const MeshCollider* const tree = AimAt(*target, method, segment, radius, sweep);
        if (sweep.Test(hit, placement, tree, method)) touched = target;
    }
    return touched;
}

template <class Entities>
bool Sweep(Entity& source, const Entities& targets, int method, int response) {
    if (source.Hidden()) return false;
    CollisionSweep sweep(source.WorldPosition(), source.PreviousPosition(),
                         {source.radius_x, source.radius_y, source.radius_x});
    for (bool sliding = true; sliding;) {
        CollisionHit hit;
        Entity* const touched = FirstTouched(source, targets, method, sweep, hit);
        if (!touched) break;
        sliding = sweep.Respond(hit, response);
        source.impacts.insert(source.impacts.begin(), LastImpact(*touched));
        source.no_collisions = static_cast<int>(source.impacts.size());
    }
    if (!sweep.Finish()) return false;
    PlaceAt(source, last_sweep.position);
    return true;
}

/// The move of `source` as one who rides on `target` sees it, laid where the target is now, so that
/// the source stays round however the target is scaled. None when the target is flat, now or when
/// it was last drawn.
std::optional<CollisionSweep> RelativeSweep(const Entity& source, const Entity& target,
                                            const Transform& now) {
    const std::optional<Matrix3> into_before =
        Transform::FromWorldMatrix(target.prev_mat).axes.Inverse();
    if (!into_before || !now.axes.Inverse()) return std::nullopt;
    const Vector riding = *into_before * (source.PreviousPosition() - target.PreviousPosition());
    const float radius = source.radius_x;
    return CollisionSweep(source.WorldPosition(), now.axes * riding + target.WorldPosition(),
                          {radius, radius, radius});
}

void Push(Entity& source, Mesh& target, int response) {
    const Transform now = Transform::FromWorldMatrix(target.mat);
    std::optional<CollisionSweep> sweep = RelativeSweep(source, target, now);
    if (!sweep) return;
    target.TreeCheck();
    for (bool sliding = true; sliding;) {
        CollisionHit hit;
        sliding = sweep->Test(hit, now, target.col_tree.get(), Bits(CollisionMethod::kPolygons)) &&
                  sweep->Respond(hit, response);
    }
    if (!sweep->Finish()) return;
    source.impacts.push_back(LastImpact(target));
    source.no_collisions = static_cast<int>(source.impacts.size());
    PlaceAt(source, last_sweep.position);
}

/// Valid until the next call.
const std::vector<Mesh*>& MovingMeshesOf(const CollisionPair& pair) {
    static std::vector<Mesh*> moving;
    moving.clear();
    for (Entity* target : TargetsOf(pair)) {
        if (target->collision_moving == 1 && target->AsMesh()) moving.push_back(target->AsMesh());
    }
    return moving;
}

}  // namespace

void UpdateCollisions() {
    if (collisions_done != 0) {
        collisions_done = 0;
        return;
    }
    ClearImpacts();
    CollisionPairsSweep();
    CollisionResponse();
}

void ClearImpacts() {
    for (const CollisionPair& pair : Global3D::collision_pair_list) {
        for (Entity* source : SourcesOf(pair)) source->ForgetImpacts();
    }
}

void CollisionPairsSweep() {
    for (const CollisionPair& pair : Global3D::collision_pair_list) {
        if (TargetsOf(pair).empty()) continue;
        for (Entity* source : SourcesOf(pair)) {
            Sweep(*source, TargetsOf(pair), pair.method, pair.response);
        }
    }
}

void CollisionResponse() {
    CreateCollisionPivots();
    for (const CollisionPair& pair : Global3D::collision_pair_list) {
        const std::vector<Mesh*>& moving = MovingMeshesOf(pair);
        if (moving.empty()) continue;
        for (Entity* source : SourcesOf(pair)) {
            if (source->Hidden()) continue;
            for (Mesh* target : moving) {
                if (CanMeet(*source, *target)) Push(*source, *target, pair.response);
            }
        }
    }
}

int CollideEntities(Entity& source, Entity& target, int method, int response) {
    collisions_done = 1;
    return Sweep(source, std::array{&target}, method, response);
}

int UpdateCollisionPositions(int take_current) {
    int any = 0;
    for (const CollisionPair& pair : Global3D::collision_pair_list) {
        for (Entity* source : SourcesOf(pair)) {
            if (source->no_collisions == 0) continue;
            if (take_current != 0) source->SetPreviousPosition(source->WorldPosition());
            PlaceAt(*source, {source->resp_x, source->resp_y, source->resp_z});
            any = 1;
        }
    }
    return any;
}

int EntityMoved(const Entity& entity) {
    return entity.WorldPosition() != entity.PreviousPosition();
}

}  // namespace lumora::engine::Collision
