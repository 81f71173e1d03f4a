#include <cmath>

#include "engine/core/base/flags.h"
#include "engine/core/collision/collision_pair.h"
#include "engine/core/collision/sweep/collision_sweep.h"
#include "engine/core/collision/sweep/sweep_results.h"

// What a sweep does about a contact: it stops, slides along the surface, or follows the crease
// between two surfaces.

namespace lumora::engine {
namespace {

/// The cosine from which on two planes have no crease to speak of.
constexpr float kParallel = 0.999999f;
constexpr float kShortestSlide = 1e-6f;

}  // namespace

bool CollisionSweep::Respond(CollisionHit& hit, int response) {
    last_sweep.impact = Unscaled(seg.At(hit.time) - hit.Normal() * radius);
    if (++hit_count >= kMaxHits) return false;

    const Plane plane = BackOff(hit);
    if (Is(response, Response::kStop) || !SlideEndOnto(plane) || !AimAtEnd(response)) {
        end = start;
        return false;
    }
    planes[plane_count++] = plane;
    return true;
}

bool CollisionSweep::Finish() const {
    if (hit_count == 0) return false;
    last_sweep.position = hit_count < kMaxHits ? Unscaled(end) : orig_start;
    return true;
}

/// Advances to just short of the contact, and gives the plane that the centre must not cross.
CollisionSweep::Plane CollisionSweep::BackOff(CollisionHit& hit) {
    const Vector normal = hit.Normal();
    const Plane plane{normal, -(normal.Dot(seg.At(hit.time)) + CollisionHit::kSkin)};
    hit.time = -plane.DistanceTo(seg.origin) / normal.Dot(seg.direction);
    if (hit.time > 0) {
        start = seg.At(hit.time);
        travel *= 1 - hit.time;
        travel_xz *= 1 - hit.time;
    }
    return plane;
}

/// False when the planes leave no way to go.
bool CollisionSweep::SlideEndOnto(const Plane& plane) {
    const Vector slid = end - plane.normal * plane.DistanceTo(end);
    for (int earlier = 0; earlier < plane_count; ++earlier) {
        if (planes[earlier].DistanceTo(slid) < 0) {
            return plane_count == 1 && SlideEndIntoCrease(planes[0], plane);
        }
    }
    end = slid;
    plane_count = 0;
    return true;
}

bool CollisionSweep::SlideEndIntoCrease(const Plane& first, const Plane& second) {
    const float cosine = first.normal.Dot(second.normal);
    if (std::abs(cosine) >= kParallel) {
        hit_count = kMaxHits;
        return false;
    }
    // Onto the first plane, then within it straight to the second.
    end -= first.normal * first.DistanceTo(end);
    const Vector across = second.normal - first.normal * cosine;
    end -= across * (second.DistanceTo(end) / across.SquaredLength());
    return true;
}

/// Makes the way to `end` the next segment, cut to the distance that is left. False when it is
/// too short, or leads back against the move.
bool CollisionSweep::AimAtEnd(int response) {
    Vector slide = end - start;
    if (!(dir.Dot(slide) > 0)) return false;

    const bool level = Is(response, Response::kSlideLevel);
    if (level || Is(response, Response::kSlide)) {
        const float length = VectorLength(slide.x, level ? 0 : slide.y, slide.z);
        const float left = level ? travel_xz : travel;
        if (length <= kShortestSlide) return false;
        if (length > left) slide *= left / length;
    }
    seg = {start, slide};
    end = start + slide;
    return true;
}

}  // namespace lumora::engine
