#pragma once

#include <cmath>

// Trigonometry in degrees, the engine's unit for every angle.

namespace lumora::engine {

inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kDegreesPerRadian = 57.29577951308232;

struct EulerAngles {
    float pitch = 0;  ///< About the x axis.
    float yaw = 0;    ///< About the y axis.
    float roll = 0;   ///< About the z axis.
};

inline double CosDeg(double angle) { return std::cos(angle * kRadiansPerDegree); }
inline double SinDeg(double angle) { return std::sin(angle * kRadiansPerDegree); }
inline double TanDeg(double angle) { return std::tan(angle * kRadiansPerDegree); }

inline double ACosDeg(double value) { return std::acos(value) * kDegreesPerRadian; }
inline double ASinDeg(double value) { return std::asin(value) * kDegreesPerRadian; }
inline double ATanDeg(double value) { return std::atan(value) * kDegreesPerRadian; }
/// From -180 to 180.
inline double ATan2Deg(double y, double x) { return std::atan2(y, x) * kDegreesPerRadian; }

}  // namespace lumora::engine
