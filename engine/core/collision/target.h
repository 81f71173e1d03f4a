#pragma once

#include "engine/core/collision/impact.h"
#include "engine/core/collision/sweep/collision_sweep.h"
#include "engine/core/collision/sweep/line.h"
#include "engine/core/scene/entity.h"

// An entity as the target of a collision sweep or a pick.

namespace lumora::engine {

/// Gives `sweep` the entity's sphere and box, and returns its collision tree, if it has one and
/// the `CollisionMethod` needs it. `line` and `radius` tell what will be swept, in the world.
const MeshCollider* AimAt(Entity& target, int method, const Line& line, float radius,
                          CollisionSweep& sweep);

/// The contact in `last_sweep`, which was one with `target`.
Impact LastImpact(Entity& target);

}  // namespace lumora::engine
