#include "engine/core/math/vector.h"

#include "engine/core/math/angles.h"
#include "engine/core/math/numeric.h"

namespace lumora::engine {

float VectorYaw(const Vector& direction) {
    return static_cast<float>(ATan2Deg(-direction.x, direction.z));
}

float VectorPitch(const Vector& direction) {
    constexpr double kRightAngle = 90;
    const double from_up = ATan2Deg(std::hypot(double{direction.x}, direction.z), direction.y);
    return SnapToZero(static_cast<float>(from_up - kRightAngle));
}

}  // namespace lumora::engine
