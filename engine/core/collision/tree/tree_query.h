#pragma once

#include "engine/core/collision/sweep/line.h"

namespace lumora::engine {

/// Tells an entity which sweep or pick is about to test it, so that it may build its collision
/// tree from the nearby triangles alone.
struct TreeQuery {
    Line line;         ///< In the world.
    float radius = 0;  ///< Nothing farther from the line can be touched.
    /// False when the entity is tested as a sphere or a box, and no tree will be read.
    bool wants_polygons = true;
};

}  // namespace lumora::engine
