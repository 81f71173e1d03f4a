#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TConstraint> CreateConstraint(Handle<TEntity> first, Handle<TEntity> second,
                                              float length) {
    return TConstraint::CreateConstraint(first, second, length);
}

std::shared_ptr<TRigidBody> CreateRigidBody(Handle<TEntity> body, Handle<TEntity> origin,
                                            Handle<TEntity> x_end, Handle<TEntity> y_end,
                                            Handle<TEntity> z_end) {
    return TRigidBody::CreateRigidBody(body, origin, x_end, y_end, z_end);
}

}  // namespace lumora
