#include "engine/commands/wrappers/motion/rigid_body.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/physics_entries.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

template class ObjectWrapper<TRigidBody, engine::RigidBody>;

std::shared_ptr<TRigidBody> TRigidBody::CreateRigidBody(Handle<TEntity> body,
                                                        Handle<TEntity> origin,
                                                        Handle<TEntity> x_end,
                                                        Handle<TEntity> y_end,
                                                        Handle<TEntity> z_end) {
    return CreateObject(CreateRigidBodyEntry(body->instance, origin->instance, x_end->instance,
                                             y_end->instance, z_end->instance));
}

}  // namespace lumora
