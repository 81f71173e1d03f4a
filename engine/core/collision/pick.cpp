#include "engine/core/collision/pick.h"

#include <cmath>
#include <optional>

#include "engine/core/collision/sweep/collision_sweep.h"
#include "engine/core/collision/target.h"
#include "engine/core/math/projection.h"
#include "engine/core/scene/camera.h"
#include "engine/core/world/global3d.h"

namespace lumora::engine {

void Entity::EntityPickMode(int mode, int new_obscurer) {
    if (mode != 0) {
        pick_list.AppendOnce(*this);
    } else {
        pick_list.Remove(*this);
    }
    pick_mode = mode;
    obscurer = new_obscurer;
}

namespace Pick {
namespace {

/// Leaves the contact in `last_sweep`.
Entity* Nearest(const Line& line, float radius) {
    CollisionSweep sweep({}, {}, {});
    CollisionHit hit;
    Entity* nearest = nullptr;
    for (Entity* entity : Entity::pick_list) {
        const int method = entity->pick_mode;
        if (method == 0 || entity->Hidden()) continue;
        const MeshCollider* const tree = AimAt(*entity, method, line, std::abs(radius), sweep);
        const Transform placement = Transform::FromWorldMatrix(entity->mat);
        if (sweep.PickTest(line, radius, hit, placement, tree, method)) nearest = entity;
    }
    return nearest;
}

Entity* Miss() {
    picked_ent = nullptr;
    picked_time = 1;
    return nullptr;
}

Entity* PickBetween(const Vector& start, const Vector& end, float radius = 0) {
    Entity* const nearest = Nearest(Line::Between(start, end), radius);
    if (!nearest) return Miss();
    const Impact impact = LastImpact(*nearest);
    picked_x = impact.x;
    picked_y = impact.y;
    picked_z = impact.z;
    picked_nx = impact.nx;
    picked_ny = impact.ny;
    picked_nz = impact.nz;
    picked_time = impact.time;
    picked_ent = impact.ent;
    picked_surface = impact.surface;
    picked_triangle = impact.triangle;
    return nearest;
}

/// The point of the world behind a pixel, at a depth from 0 (near plane) to 1 (far plane).
std::optional<Vector> Behind(const Camera& camera, float x, float y, float depth) {
    const std::optional<Vector> point =
        UnProject({x, static_cast<float>(Global3D::height) - y, depth}, camera.mod_mat,
                  camera.proj_mat, camera.Viewport);
    if (!point || !point->IsFinite()) return std::nullopt;
    return FlipZ(*point);
}

}  // namespace

Entity* Pick(float x0, float y0, float z0, float x1, float y1, float z1, float radius) {
    return PickBetween({x0, y0, z0}, {x1, y1, z1}, radius);
}

Entity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return Pick(x, y, z, x + dx, y + dy, z + dz, radius);
}

Entity* EntityPick(const Entity& entity, float range) {
    const Vector start = Entity::TFormPoint(0, 0, 0, &entity, nullptr);
    return PickBetween(start, Entity::TFormPoint(0, 0, range, &entity, nullptr));
}

Entity* CameraPick(Camera& camera, float x, float y) {
    camera.project_enabled = 1;
    if (!camera.HasView()) return Miss();
    const std::optional<Vector> start = Behind(camera, x, y, 0);
    const std::optional<Vector> end = Behind(camera, x, y, 1);
    return start && end ? PickBetween(*start, *end) : Miss();
}

int EntityVisible(const Entity& source, const Entity& destination) {
    const Entity* const nearest =
        Nearest(Line::Between(source.WorldPosition(), destination.WorldPosition()), 0);
    return !nearest || nearest == &destination;
}

}  // namespace Pick
}  // namespace lumora::engine
