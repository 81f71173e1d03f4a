#pragma once

#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"

namespace lumora::engine {

class Entity;

/// A rod between two entities: every world update takes both most of the way to its length.
///
/// Only their world matrices are moved, not their own positions or their children, so the next
/// operation on an entity's transform undoes the pull. Idle once either entity has been freed.
class Constraint : public Object {
public:
    static Store<Constraint> store;
    static inline Registry<Constraint> constraint_list;

    static Constraint* CreateConstraint(Entity& first, Entity& second, float length);
    void FreeConstraint() { store.Free(*this); }

    /// One pass, oldest first: each constraint finds the entities as the earlier ones left them.
    static void UpdateConstraints();

    Ref<Entity> ent1, ent2;
    float length_sq = 0;

private:
    void Relax() const;
};

inline Store<Constraint> Constraint::store;

}  // namespace lumora::engine
