#include "engine/core/action/action.h"
#include "engine/core/base/callout.h"
#include "engine/core/collision/collision.h"
#include "engine/core/physics/constraint.h"
#include "engine/core/physics/rigid_body.h"
#include "engine/core/world/global3d.h"
#include "engine/special/particles/particle_emitter.h"

namespace lumora::engine {

void Global3D::UpdateWorld(float speed) {
    if (Callout::Inside()) return;
    const Callout::WorldBusy busy;
    anim_speed = speed;
    // Special entities that step before everything else.
    ParticleEmitter::UpdateEmitters();
    Action::Update();
    for (Entity* entity : Entity::animate_list) UpdateEntityAnim(*entity);
    Constraint::UpdateConstraints();
    RigidBody::UpdateRigidBodies();
    Collision::UpdateCollisions();
}

}  // namespace lumora::engine
