#pragma once

#include "engine/core/render/geometry_view.h"

namespace lumora::engine {

class Surface;

/// The surface's triangles, ready to draw: from its buffers, which this brings up to date, or for
/// a surface that is to use none, from memory. Valid until the surface changes.
///
/// `pose` gives the positions instead, if it has one for every vertex.
GeometryView ViewOf(Surface& surface, Surface* pose = nullptr);

}  // namespace lumora::engine
