#pragma once

#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"

namespace lumora::engine {

class Entity;

/// Places an entity by four others: one at its origin and one at the end of each axis. Hold these
/// together with constraints, for the body is stretched and sheared as they are.
///
/// Only the world matrices of the body and its subtree are written. Idle once any of the five
/// entities has been freed.
class RigidBody : public Object {
public:
    static Store<RigidBody> store;
    static inline Registry<RigidBody> rigid_body_list;

    static RigidBody* CreateRigidBody(Entity& placed, Entity& origin, Entity& x_end, Entity& y_end,
                                      Entity& z_end);
    void FreeRigidBody() { store.Free(*this); }

    static void UpdateRigidBodies();

    Ref<Entity> body;
    Ref<Entity> origin_ent, x_ent, y_ent, z_ent;

private:
    void Place() const;
};

inline Store<RigidBody> RigidBody::store;

}  // namespace lumora::engine
