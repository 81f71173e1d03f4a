#include "engine/loaders/formats/directx/x_transform.h"

#include <cmath>
#include <cstddef>

namespace lumora::formats {
namespace {

using Row = std::array<double, 3>;
using Rows = std::array<Row, 3>;

constexpr std::size_t kMatrixSide = 4;

double Dot(const Row& a, const Row& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Row Cross(const Row& a, const Row& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

/// `vector` times `rows`, plus `offset`.
Row Multiply(const Row& vector, const Rows& rows, Row offset = {}) {
    for (std::size_t i = 0; i < offset.size(); ++i) {
        offset[i] += Dot(vector, {rows[0][i], rows[1][i], rows[2][i]});
    }
    return offset;
}

Row Widened(const Float3& vector) { return {vector[0], vector[1], vector[2]}; }

Float3 Narrowed(const Row& vector, double divisor = 1) {
    return {FiniteOrZero(vector[0] / divisor), FiniteOrZero(vector[1] / divisor),
            FiniteOrZero(vector[2] / divisor)};
}

}  // namespace

XTransform::XTransform(std::span<const double> numbers) {
    if (numbers.size() < kMatrixSide * kMatrixSide) return;
    const auto row = [numbers](std::size_t index) {
        const std::span<const double> values = numbers.subspan(index * kMatrixSide);
        return Row{values[0], values[1], values[2]};
    };
    axes_ = {row(0), row(1), row(2)};
    origin_ = row(3);
}

XTransform XTransform::Then(const XTransform& outer) const {
    XTransform both = *this;
    for (Row& axis : both.axes_) axis = Multiply(axis, outer.axes_);
    both.origin_ = Multiply(origin_, outer.axes_, outer.origin_);
    return both;
}

Float3 XTransform::MovePoint(const Float3& point) const {
    return Narrowed(Multiply(Widened(point), axes_, origin_));
}

double XTransform::Determinant() const { return Dot(axes_[0], Cross(axes_[1], axes_[2])); }

Float3 XTransform::TurnNormal(const Float3& normal) const {
    // The inverse transpose is the matrix of cofactors divided by the determinant.
    const Rows cofactors = {Cross(axes_[1], axes_[2]), Cross(axes_[2], axes_[0]),
                            Cross(axes_[0], axes_[1])};
    const double determinant = Determinant();
    const Row turned = Multiply(Widened(normal), cofactors);
    const double length = std::sqrt(Dot(turned, turned));
    if (determinant == 0 || length == 0) return normal;
    return Narrowed(turned, std::copysign(length, determinant));
}

bool XTransform::Mirrors() const { return Determinant() < 0; }

}  // namespace lumora::formats
