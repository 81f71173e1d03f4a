#pragma once

namespace lumora::engine {

/// What a target is tested as, in collisions and as its pick mode. Any other number never hits.
enum class CollisionMethod { kSphere = 1, kPolygons = 2, kBox = 3 };

/// What an entity does on a hit. Any other number slides without a limit on the distance.
enum class Response {
    kStop = 1,
    kSlide = 2,
    kSlideLevel = 3,  ///< No farther sideways than it meant to go, so it stands still on slopes.
};

/// Has every world update sweep the entities of one collision type against those of another.
struct CollisionPair {
    int src_type = 0;
    int dst_type = 0;
    int method = 0;    ///< A `CollisionMethod`.
    int response = 0;  ///< A `Response`.
};

}  // namespace lumora::engine
