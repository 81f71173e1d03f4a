#pragma once

#include "engine/core/physics/constraint.h"
#include "engine/core/physics/rigid_body.h"
#include "engine/core/scene/entity.h"

namespace lumora {

inline engine::Constraint* CreateConstraintEntry(engine::Entity* first, engine::Entity* second,
                                                 float length) {
    if (!first || !second) return nullptr;
    return engine::Constraint::CreateConstraint(*first, *second, length);
}

inline void FreeConstraintEntry(engine::Constraint* constraint) {
    if (constraint) constraint->FreeConstraint();
}

inline engine::RigidBody* CreateRigidBodyEntry(engine::Entity* body, engine::Entity* origin,
                                               engine::Entity* x_end, engine::Entity* y_end,
                                               engine::Entity* z_end) {
    if (!body || !origin || !x_end || !y_end || !z_end) return nullptr;
    return engine::RigidBody::CreateRigidBody(*body, *origin, *x_end, *y_end, *z_end);
}

inline void FreeRigidBodyEntry(engine::RigidBody* rigid_body) {
    if (rigid_body) rigid_body->FreeRigidBody();
}

}  // namespace lumora
