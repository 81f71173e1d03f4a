#pragma once

#include "engine/core/base/ref.h"

namespace lumora::engine {

class Entity;
class Surface;

/// One hit of a collision update, in world coordinates.
struct Impact {
    float x = 0, y = 0, z = 0;     ///< The point on the surface of what was hit.
    float nx = 0, ny = 0, nz = 0;  ///< The normal there.
    float time = 0;                ///< 0 at the start of the sweep, 1 at its end.
    Ref<Entity> ent;
    Ref<Surface> surface;  ///< Null unless a polygon of a mesh was hit.
    int triangle = 0;      ///< Counted from 0 within that surface.
};

}  // namespace lumora::engine
