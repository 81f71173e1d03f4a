#pragma once

#include <array>

#include "engine/core/math/angles.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/vector.h"

namespace lumora::engine {

/// A rotation, none at first. Mind the order: `w` comes last. Nothing here normalises its input.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Unlike the rest of the engine this takes radians, and it
    /// gives the four numbers in the order w, x, y, z.
    static std::array<float, 4> FromEuler(float pitch, float yaw, float roll);

    constexpr bool operator==(const Quaternion&) const = default;
    constexpr float Dot(const Quaternion& q) const { return x * q.x + y * q.y + z * q.z + w * q.w; }
};

/// A turn by `angle` degrees about a unit axis.
Quaternion Quaternion_FromAngleAxis(float angle, const Vector& axis);

/// The Hamilton product: the turn `second`, then the turn `first`.
Quaternion Quaternion_MultiplyQuat(const Quaternion& first, const Quaternion& second);

/// The matrix that turns as `q` does.
Matrix FromQuaternion(const Quaternion& q);

/// The rotation of a matrix without scale; the reverse of `FromQuaternion`.
Quaternion ToQuat(const Matrix& matrix);

/// Writes the three axes of the rotation *opposite* to `FromQuaternion(q)`, which is how animation
/// keys and model files mean their quaternions. Rounding noise becomes 0; the translation of `out`
/// stays.
void QuatToMat(const Quaternion& q, Matrix& out);

/// The angles of the matrix that `QuatToMat` builds, with the sign of the pitch opposite to
/// `Matrix::GetPitch`.
EulerAngles QuatToEuler(const Quaternion& q);

/// Whether every pair of components differs by less than 0.001.
bool NearlyEqual(const Quaternion& a, const Quaternion& b);

/// Turns at constant speed, the short way round, from `from` (`t` = 0) to `to` (`t` = 1).
/// Gives `from` for every `t` when the two are `NearlyEqual`.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

/// The rotation of `matrix` about the same axis by `t` times its angle, without translation.
/// An exact half turn has no preferred direction: it is returned as it is, whatever `t`.
Matrix InterpolateMatrix(const Matrix& matrix, float t);

}  // namespace lumora::engine
