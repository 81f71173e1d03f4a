#pragma once

#include <array>
#include <optional>

#include "engine/core/math/vector.h"

namespace lumora::engine {

/// A 4x4 transform, the identity at first, stored in the order that GL's matrix calls take.
///
/// Points are row vectors multiplied on the left: rows 0, 1 and 2 are the transformed x, y and z
/// axes, row 3 is the translation, and in `a * b` it is `a` that acts first. So
/// `world = local * parent`. Angles are in degrees.
struct Matrix {
    static constexpr int kSize = 4;
    static constexpr int kElements = kSize * kSize;
    static constexpr int kTranslationRow = 3;

    std::array<float, kElements> grid = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix FromAxes(const Vector& x, const Vector& y, const Vector& z,
                                     const Vector& origin = {}) {
        return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0,  //
                 origin.x, origin.y, origin.z, 1}};
    }

    /// The shortest rotation that turns one unit vector onto another.
    static Matrix FromToRotation(const Vector& from, const Vector& to);
    /// The orientation that the angles give: yaw first, then pitch, then roll, each about the axes
    /// already turned. Entities, sprites, meshes and matrix commands all build their orientation
    /// from angles here, so that one set of angles gives one matrix, down to the sign of zero.
    static Matrix EulerRotation(float pitch, float yaw, float roll);

    constexpr bool operator==(const Matrix&) const = default;

    constexpr float& operator[](int element) { return grid[element]; }
    constexpr float operator[](int element) const { return grid[element]; }
    constexpr float& operator()(int row, int column) { return grid[row * kSize + column]; }
    constexpr float operator()(int row, int column) const { return grid[row * kSize + column]; }
    float* data() { return grid.data(); }
    const float* data() const { return grid.data(); }

    /// The first three elements of a row.
    constexpr Vector Row(int row) const {
        return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2)};
    }
    constexpr void SetRow(int row, const Vector& value) {
        (*this)(row, 0) = value.x;
        (*this)(row, 1) = value.y;
        (*this)(row, 2) = value.z;
    }

    constexpr Vector Translation() const { return Row(kTranslationRow); }
    constexpr void SetTranslate(const Vector& position) { SetRow(kTranslationRow, position); }

    /// The lengths of the three axes.
    Vector GetMatrixScale() const { return {Row(0).Length(), Row(1).Length(), Row(2).Length()}; }

    /// The angles that `EulerRotation` would need to reach this orientation.
    float GetPitch() const;
    float GetYaw() const;
    float GetRoll() const;

    /// Turns and scales a direction; the translation takes no part.
    constexpr Vector TransformDirection(const Vector& v) const {
        return Row(0) * v.x + Row(1) * v.y + Row(2) * v.z;
    }
    constexpr Vector TransformPoint(const Vector& point) const {
        return TransformDirection(point) + Translation();
    }
    /// Transforms a direction, or with `translate` a point, given and returned in the caller's
    /// coordinates (see `FlipZ`). The result is divided by the sum of the last column, which is 1
    /// for any transform without perspective.
    Vector TransformVec(const Vector& v, bool translate) const;
    /// The same in GL's coordinates, those of the matrix itself and of the vertex arrays.
    Vector TransformVecInGl(const Vector& v, bool translate) const;

    constexpr Matrix operator*(const Matrix& second) const {
        Matrix product;
        for (int row = 0; row < kSize; ++row) {
            for (int column = 0; column < kSize; ++column) {
                product(row, column) =
                    (*this)(row, 0) * second(0, column) + (*this)(row, 1) * second(1, column) +
                    (*this)(row, 2) * second(2, column) + (*this)(row, 3) * second(3, column);
            }
        }
        return product;
    }

    constexpr void LoadIdentity() { *this = {}; }
    /// Makes `other` act before this transform, as glMultMatrix does.
    constexpr void Multiply(const Matrix& other) { *this = other * *this; }
    /// Makes `other` act after this transform.
    constexpr void Multiply2(const Matrix& other) { *this = *this * other; }

    // These work along and about the matrix's own axes.
    constexpr void Translate(const Vector& offset) { SetTranslate(TransformPoint(offset)); }
    constexpr void Scale(const Vector& factors) {
        SetRow(0, Row(0) * factors.x);
        SetRow(1, Row(1) * factors.y);
        SetRow(2, Row(2) * factors.z);
    }
    /// Makes `EulerRotation(pitch, yaw, roll)` act before this transform; the translation and the
    /// last column stay as they are.
    void Rotate(float pitch, float yaw, float roll);
    void RotatePitch(float angle);
    void RotateYaw(float angle);
    void RotateRoll(float angle);

    Matrix Transposed() const;

    /// Of the upper-left 3x3 block; negative when the transform mirrors.
    constexpr float Determinant3x3() const { return Row(0).Dot(Row(1).Cross(Row(2))); }
    /// The inverse of a rotation with a translation; it does not undo a scale.
    Matrix RigidInverse() const;
    /// The true inverse of the upper-left 3x3 block, without translation, if there is one.
    std::optional<Matrix> Inverse3x3() const;
    /// The inverse of all 16 elements, if there is one. A `smallest_pivot` above 0 also gives none
    /// when the elimination meets a pivot smaller than that in size.
    std::optional<Matrix> Inverse(double smallest_pivot = 0) const;
};

}  // namespace lumora::engine
