#pragma once

#include <memory>

#include "engine/commands/binding/binding.h"

namespace lumora {

/// An entity that `UpdateWorld` places by four others: its origin and the ends of its axes.
class TRigidBody : public ObjectWrapper<TRigidBody, engine::RigidBody> {
public:
    static std::shared_ptr<TRigidBody> CreateRigidBody(Handle<TEntity> body, Handle<TEntity> origin,
                                                       Handle<TEntity> x_end, Handle<TEntity> y_end,
                                                       Handle<TEntity> z_end);
};

}  // namespace lumora
