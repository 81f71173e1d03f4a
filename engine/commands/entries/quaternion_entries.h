#pragma once

#include <memory>
#include <tuple>

#include "engine/core/math/quaternion.h"

namespace lumora {

namespace quaternion_detail {

inline std::tuple<float, float, float, float> Xyzw(const engine::Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace quaternion_detail

/// All four components are 0.
inline std::unique_ptr<engine::Quaternion> NewQuaternionEntry() {
    return std::make_unique<engine::Quaternion>(engine::Quaternion{.w = 0});
}

// ---- With w first ----

inline void QuatToMatEntry(float w, float x, float y, float z, engine::Matrix* result) {
    if (result) engine::QuatToMat({x, y, z, w}, *result);
}

inline void QuatToEulerEntry(float w, float x, float y, float z, float& pitch, float& yaw,
                             float& roll) {
    const engine::EulerAngles angles = engine::QuatToEuler({x, y, z, w});
    std::tie(pitch, yaw, roll) = std::tie(angles.pitch, angles.yaw, angles.roll);
}

inline void SlerpEntry(float w1, float x1, float y1, float z1, float w2, float x2, float y2,
                       float z2, float& w, float& x, float& y, float& z, float t) {
    std::tie(x, y, z, w) =
        quaternion_detail::Xyzw(engine::Slerp({x1, y1, z1, w1}, {x2, y2, z2, w2}, t));
}

// ---- With w last ----

inline void Quaternion_FromAngleAxisEntry(float angle, float axis_x, float axis_y, float axis_z,
                                          float& x, float& y, float& z, float& w) {
    std::tie(x, y, z, w) =
        quaternion_detail::Xyzw(engine::Quaternion_FromAngleAxis(angle, {axis_x, axis_y, axis_z}));
}

inline void Quaternion_MultiplyQuatEntry(float x1, float y1, float z1, float w1, float x2, float y2,
                                         float z2, float w2, float& x, float& y, float& z,
                                         float& w) {
    std::tie(x, y, z, w) = quaternion_detail::Xyzw(
        engine::Quaternion_MultiplyQuat({x1, y1, z1, w1}, {x2, y2, z2, w2}));
}

}  // namespace lumora
