#include "engine/core/math/matrix.h"

#include <cmath>
#include <utility>

#include "engine/core/math/angles.h"

namespace lumora::engine {
namespace {

constexpr int kAxes = 3;
enum Axis { kX, kY, kZ };

/// Turns axis `from` toward axis `to`, and `to` onward with it.
void TurnAxes(Matrix& matrix, Axis from, Axis to, float angle) {
    const auto cosine = static_cast<float>(CosDeg(angle));
    const auto sine = static_cast<float>(SinDeg(angle));
    const Vector first = matrix.Row(from);
    const Vector second = matrix.Row(to);
    matrix.SetRow(from, first * cosine + second * sine);
    matrix.SetRow(to, second * cosine - first * sine);
}

/// The turn of axis `from` towards axis `to` by `angle`, one factor of `EulerRotation`.
Matrix AxisTurn(Axis from, Axis to, float angle) {
    const auto cosine = static_cast<float>(CosDeg(angle));
    const auto sine = static_cast<float>(SinDeg(angle));
    Matrix turn;
    turn(from, from) = turn(to, to) = cosine;
    turn(from, to) = sine;
    turn(to, from) = -sine;
    return turn;
}

/// What `TransformVec` divides by.
float LastColumnSum(const Matrix& m) { return (m(0, 3) + m(1, 3)) + (m(2, 3) + m(3, 3)); }

Vector LeastAlignedAxis(const Vector& v) {
    const Vector size{std::abs(v.x), std::abs(v.y), std::abs(v.z)};
    const Axis smaller = size.x < size.y ? kX : kY;
    Vector axis;
    axis[size[smaller] < size.z ? smaller : kZ] = 1;
    return axis;
}

/// The mirror image in the plane through the origin that has the given normal.
Matrix Reflection(const Vector& normal) {
    const float squared_length = normal.SquaredLength();
    Matrix reflection;
    if (squared_length == 0) return reflection;
    for (int row = 0; row < kAxes; ++row) {
        reflection.SetRow(row, reflection.Row(row) - normal * (2 * normal[row] / squared_length));
    }
    return reflection;
}

/// A matrix with the identity to its right, for Gauss-Jordan elimination.
constexpr int kAugmentedWidth = 2 * Matrix::kSize;
using AugmentedRow = std::array<double, kAugmentedWidth>;
using AugmentedMatrix = std::array<AugmentedRow, Matrix::kSize>;

/// Turns `column` into that of the identity; false when it has no pivot of at least `smallest`.
bool EliminateColumn(AugmentedMatrix& rows, int column, double smallest) {
    AugmentedRow& pivot_row = rows[column];
    for (int row = column + 1; row < Matrix::kSize; ++row) {
        if (std::abs(rows[row][column]) > std::abs(pivot_row[column])) {
            std::swap(rows[row], pivot_row);
        }
    }
    const double pivot = pivot_row[column];
    if (pivot == 0 || std::abs(pivot) < smallest) return false;
    for (double& element : pivot_row) element /= pivot;
    for (AugmentedRow& row : rows) {
        if (&row == &pivot_row) continue;
        const double factor = row[column];
        for (std::size_t i = 0; i < row.size(); ++i) row[i] -= factor * pivot_row[i];
    }
    return true;
}

}  // namespace

// After Möller and Hughes, "Efficiently Building a Matrix to Rotate One Vector to Another".
Matrix Matrix::FromToRotation(const Vector& from, const Vector& to) {
    constexpr double kNearlyParallel = 0.999999;
    const float cosine = from.Dot(to);
    if (std::abs(cosine) > kNearlyParallel) {
        // The cross product is too short to give an axis: mirror twice by way of a third vector.
        const Vector via = LeastAlignedAxis(from);
        return Reflection(via - from) * Reflection(via - to);
    }
    const Vector v = from.Cross(to);
    const Vector scaled = v * static_cast<float>(1.0 / (1.0 + cosine));
    return FromAxes(scaled * v.x + Vector{cosine, v.z, -v.y},
                    scaled * v.y + Vector{-v.z, cosine, v.x},
                    scaled * v.z + Vector{v.y, -v.x, cosine});
}

// Each turn is a whole matrix multiplied in. Turning the rows in place, one angle after another,
// would leave -0 where the product has 0, and the angle queries would then read a half turn as
// -180; with all three angles it would also round differently in the last bit.
Matrix Matrix::EulerRotation(float pitch, float yaw, float roll) {
    return AxisTurn(kX, kY, roll) * AxisTurn(kY, kZ, pitch) * AxisTurn(kZ, kX, yaw);
}

float Matrix::GetPitch() const {
    const Vector forward = Row(kZ);
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    return static_cast<float>(-ATan2Deg(forward.y, level));
}

float Matrix::GetYaw() const { return static_cast<float>(ATan2Deg(Row(kZ).x, Row(kZ).z)); }

float Matrix::GetRoll() const { return static_cast<float>(ATan2Deg(Row(kX).y, Row(kY).y)); }

Vector Matrix::TransformVec(const Vector& v, bool translate) const {
    // Divided after the flip back: the sign of a NaN that the division makes depends on it.
    return FlipZ(translate ? TransformPoint(FlipZ(v)) : TransformDirection(FlipZ(v))) /
           LastColumnSum(*this);
}

Vector Matrix::TransformVecInGl(const Vector& v, bool translate) const {
    return (translate ? TransformPoint(v) : TransformDirection(v)) / LastColumnSum(*this);
}

void Matrix::Rotate(float pitch, float yaw, float roll) {
    const Matrix turn = EulerRotation(pitch, yaw, roll);
    const Matrix axes = *this;
    for (int row = 0; row < kAxes; ++row) SetRow(row, axes.TransformDirection(turn.Row(row)));
}

void Matrix::RotatePitch(float angle) { TurnAxes(*this, kY, kZ, angle); }

void Matrix::RotateYaw(float angle) { TurnAxes(*this, kZ, kX, angle); }

void Matrix::RotateRoll(float angle) { TurnAxes(*this, kX, kY, angle); }

Matrix Matrix::Transposed() const {
    Matrix transposed;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            // NOLINTNEXTLINE(readability-suspicious-call-argument): swapped is what transposing is.
            transposed(row, column) = (*this)(column, row);
        }
    }
    return transposed;
}

Matrix Matrix::RigidInverse() const {
    Matrix inverse = FromAxes(Row(kX), Row(kY), Row(kZ)).Transposed();
    inverse.SetTranslate(-inverse.TransformDirection(Translation()));
    return inverse;
}

std::optional<Matrix> Matrix::Inverse3x3() const {
    const float determinant = Determinant3x3();
    if (determinant == 0) return std::nullopt;
    const Vector x = Row(kY).Cross(Row(kZ)) / determinant;
    const Vector y = Row(kZ).Cross(Row(kX)) / determinant;
    const Vector z = Row(kX).Cross(Row(kY)) / determinant;
    if (!x.IsFinite() || !y.IsFinite() || !z.IsFinite()) return std::nullopt;
    return FromAxes(x, y, z).Transposed();
}

std::optional<Matrix> Matrix::Inverse(double smallest_pivot) const {
    AugmentedMatrix rows{};
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) rows[row][column] = (*this)(row, column);
        rows[row][kSize + row] = 1;
    }
    for (int column = 0; column < kSize; ++column) {
        if (!EliminateColumn(rows, column, smallest_pivot)) return std::nullopt;
    }
    Matrix inverse;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            inverse(row, column) = static_cast<float>(rows[row][kSize + column]);
        }
    }
    return inverse;
}

}  // namespace lumora::engine
