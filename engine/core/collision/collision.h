#pragma once

#include "engine/core/base/ref.h"
#include "engine/core/scene/entity.h"
#include "engine/core/scene/pivot.h"

/// Moves entities back out of what they have run into.
///
/// An entity is swept as an ellipsoid from its previous position, which is where it was last drawn
/// or reset, to where it is now. Hidden entities take no part. Not reentrant, also not by a pick.
namespace lumora::engine::Collision {

/// The last step of a world update: the three below, in their order.
void UpdateCollisions();

/// Forgets the impacts of the sources of every pair, also of a pair whose targets are all gone.
void ClearImpacts();
/// The same routine under its other name: the world update already clears every pair's sources.
inline constexpr auto& ClearAllImpacts = ClearImpacts;
/// Sweeps the sources of every pair, and places those that hit something. A moving target is met
/// where it was last drawn.
void CollisionPairsSweep();
/// Lets each moving mesh push the sources of its pairs. A source is swept against the mesh where
/// it is now, along the way that the source has come relative to the mesh since it was drawn.
void CollisionResponse();

/// Sweeps one entity against one other at once and adds to its impacts. The next world update then
/// leaves all collisions out. 1 when there was a hit.
int CollideEntities(Entity& source, Entity& target, int method, int response);

/// Puts every source that has impacts back where its last collision left it. With `take_current`
/// its next sweep starts from where it was before that. 1 when there was any such source.
int UpdateCollisionPositions(int take_current);
/// 1 when the entity has left its previous position.
int EntityMoved(const Entity& entity);

inline int collisions_done = 0;  ///< 1 from `CollideEntities` until the next update.

// Two small trees of pivots at the origin, which the world gains at its first collision update.
// Programs see them among the entities; the sweeps themselves work without them.
void CreateCollisionPivots();
void FreeCollisionPivots();
inline int pivots_exist = 0;
inline Ref<Pivot> piv1o, piv1, piv11, piv111, piv2o, piv2;

}  // namespace lumora::engine::Collision
