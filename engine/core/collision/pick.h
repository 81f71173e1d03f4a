#pragma once

#include "engine/core/base/ref.h"
#include "engine/core/scene/entity.h"
#include "engine/geometry/mesh/surface.h"

/// Finds the nearest entity of `Entity::pick_list` along a line in the world. Hidden entities are
/// passed over; of two equally near, the one made pickable later wins. Each pick gives null for a
/// miss.
namespace lumora::engine::Pick {

/// A `radius` above 0 sends a sphere along the line.
Entity* Pick(float x0, float y0, float z0, float x1, float y1, float z1, float radius = 0);
Entity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0);
/// Along the entity's z axis; `range` is in its own units.
Entity* EntityPick(const Entity& entity, float range);
/// Through a pixel of the camera's last picture, counted from the window's top left corner. A
/// camera that has not rendered yet picks nothing.
Entity* CameraPick(Camera& camera, float x, float y);

/// 1 when nothing pickable but `destination` lies on the line between the two. Leaves the results
/// of the last pick as they are.
int EntityVisible(const Entity& source, const Entity& destination);

// The results of the last pick. A miss sets `picked_ent` to null and `picked_time` to 1, and
// leaves the others.
inline float picked_x = 0, picked_y = 0, picked_z = 0;     ///< On the surface of what was hit.
inline float picked_nx = 0, picked_ny = 0, picked_nz = 0;  ///< The normal there.
inline float picked_time = 0;                              ///< From 0 to 1 along the line.
inline Ref<Entity> picked_ent;
inline Ref<Surface> picked_surface;  ///< Null unless a polygon of a mesh was hit.
inline int picked_triangle = 0;

inline float PickedX() { return picked_x; }
inline float PickedY() { return picked_y; }
inline float PickedZ() { return picked_z; }
inline float PickedNX() { return picked_nx; }
inline float PickedNY() { return picked_ny; }
inline float PickedNZ() { return picked_nz; }
inline float PickedTime() { return picked_time; }
inline Entity* PickedEntity() { return picked_ent; }
inline Surface* PickedSurface() { return picked_surface; }
inline int PickedTriangle() { return picked_triangle; }

}  // namespace lumora::engine::Pick
