#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/math/vector.h"

namespace lumora::engine {

/// The corners of one triangle in world command coordinates, in the order `AddTriangle` takes.
using CSGFace = std::array<Vector, 3>;

/// How a ray meets the faces of a solid. The direction has length 1, so that the ray's parameter
/// is the distance along it.
struct CSGRay {
    /// Also a hit this far behind the origin counts, at distance 0, so that a face in the plane of
    /// the origin is not lost to rounding.
    static constexpr float kBehind = 0.001f;
    /// The distance that stands for no hit. A face this far off or farther is missed as well.
    static constexpr float kNoHit = 65536;

    Vector origin;
    Vector direction;
    bool unbounded = true;  ///< When false, the ray ends at `origin + direction`.
    bool cull = true;       ///< Faces met from behind are passed through.
    bool opposite = false;  ///< Takes each face's corners in the opposite order.
};

/// The ray's parameter at the face, if it meets it.
std::optional<float> CSGRayTriangle(const CSGRay& ray, const CSGFace& face);

/// The distance to the nearest face that the ray meets, or `CSGRay::kNoHit`; or, when not
/// `nearest`, the number of faces that it meets.
float CSGRayMesh(const CSGRay& ray, std::span<const CSGFace> faces, bool nearest = true);

}  // namespace lumora::engine
