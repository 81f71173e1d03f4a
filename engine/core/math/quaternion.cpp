#include "engine/core/math/quaternion.h"

#include <cmath>

#include "engine/core/math/numeric.h"

namespace lumora::engine {
namespace {

Vector VectorPart(const Quaternion& q) { return {q.x, q.y, q.z}; }

Quaternion FromParts(const Vector& v, float w) { return {v.x, v.y, v.z, w}; }

Quaternion Scaled(const Quaternion& q, float factor) {
    return FromParts(VectorPart(q) * factor, q.w * factor);
}

Quaternion WeightedSum(const Quaternion& a, float weight_a, const Quaternion& b, float weight_b) {
    return FromParts(VectorPart(a) * weight_a + VectorPart(b) * weight_b,
                     a.w * weight_a + b.w * weight_b);
}

/// `ToQuat` near a half turn, where w is too small to divide by: starts from the largest of the
/// other three components instead.
Quaternion ToQuatByLargestAxis(const Matrix& m) {
    const int i = m(0, 0) > m(1, 1) && m(0, 0) > m(2, 2) ? 0 : m(1, 1) > m(2, 2) ? 1 : 2;
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    const auto divisor = static_cast<float>(2 * std::sqrt(1.0 + m(i, i) - m(j, j) - m(k, k)));
    Vector v;
    v[i] = divisor / 4;
    v[j] = (m(i, j) + m(j, i)) / divisor;
    v[k] = (m(i, k) + m(k, i)) / divisor;
    return FromParts(v, (m(j, k) - m(k, j)) / divisor);
}

}  // namespace

std::array<float, 4> Quaternion::FromEuler(float pitch, float yaw, float roll) {
    const float cp = std::cos(-pitch / 2), sp = std::sin(-pitch / 2);
    const float cy = std::cos(yaw / 2), sy = std::sin(yaw / 2);
    const float cr = std::cos(-roll / 2), sr = std::sin(-roll / 2);
    return {cy * cp * cr - sp * sy * sr, cy * sp * cr - sy * cp * sr, sy * cp * cr + cy * sp * sr,
            sp * sy * cr + cy * cp * sr};
}

Quaternion Quaternion_FromAngleAxis(float angle, const Vector& axis) {
    const float half = angle / 2;
    return FromParts(axis * static_cast<float>(SinDeg(half)), static_cast<float>(CosDeg(half)));
}

Quaternion Quaternion_MultiplyQuat(const Quaternion& first, const Quaternion& second) {
    const Vector a = VectorPart(first);
    const Vector b = VectorPart(second);
    return FromParts(b * first.w + a * second.w + a.Cross(b), first.w * second.w - a.Dot(b));
}

Matrix FromQuaternion(const Quaternion& q) {
    const auto [x, y, z, w] = q;
    return Matrix::FromAxes({1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)},
                            {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)},
                            {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)});
}

Quaternion ToQuat(const Matrix& matrix) {
    constexpr float kSmallestTrace = 1e-4f;
    const Matrix& m = matrix;
    const float trace = m(0, 0) + m(1, 1) + m(2, 2) + 1;
    if (!(trace > kSmallestTrace)) return ToQuatByLargestAxis(m);
    const float root = std::sqrt(trace);
    const Vector skew{m(1, 2) - m(2, 1), m(2, 0) - m(0, 2), m(0, 1) - m(1, 0)};
    return FromParts(skew / (2 * root), root / 2);
}

void QuatToMat(const Quaternion& q, Matrix& out) {
    const Matrix opposite = FromQuaternion({q.x, q.y, q.z, -q.w});
    for (int row = 0; row < Matrix::kTranslationRow; ++row) {
        const Vector axis = opposite.Row(row);
        out.SetRow(row, {SnapToZero(axis.x), SnapToZero(axis.y), SnapToZero(axis.z)});
    }
    out.grid.back() = 1;
}

EulerAngles QuatToEuler(const Quaternion& q) {
    Matrix matrix;
    QuatToMat(q, matrix);
    return {-matrix.GetPitch(), matrix.GetYaw(), matrix.GetRoll()};
}

bool NearlyEqual(const Quaternion& a, const Quaternion& b) {
    constexpr float kTolerance = 0.001f;
    return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance &&
           std::abs(a.z - b.z) < kTolerance && std::abs(a.w - b.w) < kTolerance;
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    // Above this cosine the arc is as good as straight, and its sine too small to divide by.
    constexpr float kStraightCosine = 0.9999f;
    if (NearlyEqual(from, to)) return from;
    const Quaternion target = from.Dot(to) > 0 ? to : Scaled(to, -1);
    const float cosine = from.Dot(target);
    if (!(cosine < kStraightCosine)) return WeightedSum(from, 1 - t, target, t);
    const auto angle = static_cast<float>(ACosDeg(cosine));
    const auto sine = static_cast<float>(SinDeg(angle));
    return WeightedSum(from, static_cast<float>(SinDeg((1 - t) * angle) / sine), target,
                       static_cast<float>(SinDeg(t * angle) / sine));
}

Matrix InterpolateMatrix(const Matrix& matrix, float t) {
    constexpr float kShortestAxis = 0.001f;
    Quaternion q = ToQuat(matrix);
    if (q.w == 0 || std::isnan(q.w)) return matrix;
    if (q.w > 1) q = Scaled(q, 1 / q.Dot(q));
    const float axis_length = std::sqrt(1 - q.w * q.w);
    const Vector axis = axis_length >= kShortestAxis ? VectorPart(q) / axis_length : VectorPart(q);
    const float angle = 2 * static_cast<float>(ACosDeg(q.w));
    return FromQuaternion(Quaternion_FromAngleAxis(t * angle, axis));
}

}  // namespace lumora::engine
