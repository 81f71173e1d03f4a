#include "engine/geometry/csg/csg_rays.h"

#include <algorithm>
#include <cmath>

namespace lumora::engine {
namespace {

/// Faces seen this nearly edge on are missed: the cosine of the angle between the ray and the
/// face's normal. Taken against the normal's length, so that small faces are not missed as well.
constexpr float kEdgeOn = 0.00001f;

/// A ray that meets a face this near one of its edges, in parts of the face, meets it: one that
/// runs through the edge between two faces would otherwise miss both of them to rounding, and
/// see out of a solid it is inside. Meeting both does no harm, as only the nearest counts.
constexpr float kOnEdge = 0.00001f;

}  // namespace

std::optional<float> CSGRayTriangle(const CSGRay& ray, const CSGFace& face) {
    const Vector& p0 = ray.opposite ? face[2] : face[0];
    const Vector& p1 = face[1];
    const Vector& p2 = ray.opposite ? face[0] : face[2];
    const Vector edge1 = p1 - p0, edge2 = p2 - p0;

    // The ray meets the face from its front when it runs against the face's normal.
    const Vector normal = edge1.Cross(edge2);
    const float facing = ray.direction.Dot(normal);
    if (ray.cull && facing >= 0) return std::nullopt;
    if (!(std::abs(facing) >= kEdgeOn * normal.Length())) return std::nullopt;

    // Cramer's rule for origin + t direction = p0 + u edge1 + v edge2.
    const Vector across = ray.direction.Cross(edge2);
    const float inverse = 1 / edge1.Dot(across);
    const Vector offset = ray.origin - p0;
    const float u = offset.Dot(across) * inverse;
    if (u < -kOnEdge || u > 1 + kOnEdge) return std::nullopt;
    const Vector up = offset.Cross(edge1);
    const float v = ray.direction.Dot(up) * inverse;
    if (v < -kOnEdge || u + v > 1 + kOnEdge) return std::nullopt;
    const float t = edge2.Dot(up) * inverse;
    if (!(t >= -CSGRay::kBehind) || (!ray.unbounded && t > 1)) return std::nullopt;
    return std::max(t, 0.0f);
}

float CSGRayMesh(const CSGRay& ray, std::span<const CSGFace> faces, bool nearest) {
    float distance = CSGRay::kNoHit;
    int hits = 0;
    for (const CSGFace& face : faces) {
        if (const auto t = CSGRayTriangle(ray, face)) {
            distance = std::min(distance, *t);
            ++hits;
        }
    }
    return nearest ? distance : static_cast<float>(hits);
}

}  // namespace lumora::engine
