#include "platform/sound/mix/placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sound/pcm.h"

namespace lumora::platform::sound {
namespace {

constexpr double kSpeedOfSound = 343;  // Metres a second.
constexpr double kMaxDopplerShift = 2;
constexpr float kMaxFactor = 10;

double Dot(const Vector3& a, const Vector3& b) {
    return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z;
}

double Length(const Vector3& v) { return std::sqrt(Dot(v, v)); }

double DistanceGain(double distance, const Attributes3D& attributes, double rolloff) {
    const double near = attributes.mindist;
    return near /
           (near + rolloff * (std::clamp<double>(distance, near, attributes.maxdist) - near));
}

double ConeGain(const Placement& placement, double distance) {
    const double length = Length(placement.orientation);
    if (length == 0) return 1;
    const double cosine = -Dot(placement.orientation, placement.position) / (length * distance);
    // The width of the cone on whose edge the listener is.
    const double width =
        std::acos(std::clamp(cosine, -1.0, 1.0)) / std::numbers::pi * Attributes3D::kFullCircle;
    const Attributes3D& cone = placement.attributes;
    if (width <= cone.iangle) return 1;
    if (width >= cone.oangle) return cone.outvol;
    return std::lerp(1.0, double{cone.outvol}, (width - cone.iangle) / (cone.oangle - cone.iangle));
}

double DopplerPitch(const Placement& placement, double distance, const Factors3D& factors) {
    const double receding = Dot(placement.velocity, placement.position) / distance;
    const double stretch = 1 + receding * factors.distance * factors.doppler / kSpeedOfSound;
    return 1 / std::clamp(stretch, 1 / kMaxDopplerShift, kMaxDopplerShift);
}

}  // namespace

bool IsValid(const Attributes3D& attributes) {
    return (attributes.mode3d == kMode3DNormal || attributes.mode3d == kMode3DOff) &&
           attributes.mindist > 0 && std::isfinite(attributes.mindist) &&
           attributes.maxdist >= attributes.mindist && attributes.iangle >= 0 &&
           attributes.iangle <= attributes.oangle &&
           attributes.oangle <= Attributes3D::kFullCircle && InRange(attributes.outvol, 0, 1);
}

bool IsValid(const Factors3D& factors) {
    return factors.distance > 0 && std::isfinite(factors.distance) &&
           InRange(factors.rolloff, 0, kMaxFactor) && InRange(factors.doppler, 0, kMaxFactor);
}

Perception Perceive(const Placement& placement, const Factors3D& factors) {
    const double distance = Length(placement.position);
    if (placement.attributes.mode3d == kMode3DOff || distance == 0) return {};
    const double gain = DistanceGain(distance, placement.attributes, factors.rolloff) *
                        ConeGain(placement, distance);
    return {static_cast<float>(gain), static_cast<float>(placement.position.x / distance),
            DopplerPitch(placement, distance, factors)};
}

}  // namespace lumora::platform::sound
