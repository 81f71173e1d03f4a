#include "engine/core/physics/rigid_body.h"

#include "engine/core/math/vector.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {

RigidBody* RigidBody::CreateRigidBody(Entity& placed, Entity& origin, Entity& x_end, Entity& y_end,
                                      Entity& z_end) {
    RigidBody* const rigid_body = store.Make();
    rigid_body->body = &placed;
    rigid_body->origin_ent = &origin;
    rigid_body->x_ent = &x_end;
    rigid_body->y_ent = &y_end;
    rigid_body->z_ent = &z_end;
    rigid_body_list.Append(*rigid_body);
    return rigid_body;
}

void RigidBody::UpdateRigidBodies() {
    for (const RigidBody* rigid_body : rigid_body_list) rigid_body->Place();
}

void RigidBody::Place() const {
    if (!body || !origin_ent || !x_ent || !y_ent || !z_ent) return;
    const Vector origin = origin_ent->mat.Translation();
    Matrix& world = body->mat;
    world.SetRow(0, x_ent->mat.Translation() - origin);
    world.SetRow(1, y_ent->mat.Translation() - origin);
    world.SetRow(2, origin - z_ent->mat.Translation());  // GL's z axis points the other way.
    world.SetTranslate(origin);
    Entity::UpdateChildren(*body);
}

}  // namespace lumora::engine
