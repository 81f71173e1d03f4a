#pragma once

#include <vector>

#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {

/// An animation worked out in advance, so that any number of meshes can play it at no cost.
struct BakedFrames {
    int first_frame = 0;
    std::vector<SurfaceList> poses;  ///< The animation surfaces of each frame from the first on.
};

}  // namespace lumora::engine
