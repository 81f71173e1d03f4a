#pragma once

#include <optional>

#include "engine/core/math/matrix.h"
#include "engine/core/math/vector.h"

namespace lumora::engine {

/// A turn and a scale, given by the images of the three axes; the identity at first.
struct Matrix3 {
    Vector i{1, 0, 0};
    Vector j{0, 1, 0};
    Vector k{0, 0, 1};

    constexpr void Set(const Vector& x, const Vector& y, const Vector& z) { *this = {x, y, z}; }
    constexpr Vector operator*(const Vector& v) const { return i * v.x + j * v.y + k * v.z; }

    constexpr Matrix3 Transposed() const {
        return {{i.x, j.x, k.x}, {i.y, j.y, k.y}, {i.z, j.z, k.z}};
    }
    Vector AxisLengths() const { return {i.Length(), j.Length(), k.Length()}; }

    std::optional<Matrix3> Inverse() const {
        const std::optional<Matrix> inverse = Matrix::FromAxes(i, j, k).Inverse3x3();
        if (!inverse) return std::nullopt;
        return Matrix3{inverse->Row(0), inverse->Row(1), inverse->Row(2)};
    }
};

/// Places an object in the world. Unlike an entity's `Matrix` it works in the caller's
/// coordinates, with z into the screen, as all collision code does.
struct Transform {
    Matrix3 axes;
    Vector translation;

    static constexpr Transform FromWorldMatrix(const Matrix& world) {
        return {{FlipZ(world.Row(0)), FlipZ(world.Row(1)), -FlipZ(world.Row(2))},
                FlipZ(world.Translation())};
    }

    constexpr void Set(const Matrix3& new_axes, const Vector& origin) {
        *this = {new_axes, origin};
    }
    constexpr Vector operator*(const Vector& point) const { return axes * point + translation; }
    /// `first`, then this transform.
    constexpr Transform operator*(const Transform& first) const {
        return {{axes * first.axes.i, axes * first.axes.j, axes * first.axes.k},
                *this * first.translation};
    }
};

}  // namespace lumora::engine
