#include "engine/commands/wrappers/motion/constraint.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/physics_entries.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

template class ObjectWrapper<TConstraint, engine::Constraint>;

std::shared_ptr<TConstraint> TConstraint::CreateConstraint(Handle<TEntity> first,
                                                           Handle<TEntity> second, float length) {
    return CreateObject(CreateConstraintEntry(first->instance, second->instance, length));
}

}  // namespace lumora
