#pragma once

#include <memory>

#include "engine/commands/binding/binding.h"

namespace lumora {

/// A rod that `UpdateWorld` keeps between two entities.
class TConstraint : public ObjectWrapper<TConstraint, engine::Constraint> {
public:
    static std::shared_ptr<TConstraint> CreateConstraint(Handle<TEntity> first,
                                                         Handle<TEntity> second, float length);
};

}  // namespace lumora
