#pragma once

#include <array>
#include <span>

#include "engine/loaders/formats/model_data.h"

namespace lumora::formats {

/// The affine matrix of a DirectX frame, for row vectors.
class XTransform {
public:
    XTransform() = default;
    /// Takes the 16 numbers row after row; with fewer, the transform is the identity.
    explicit XTransform(std::span<const double> numbers);

    /// This transform followed by `outer`.
    XTransform Then(const XTransform& outer) const;

    Float3 MovePoint(const Float3& point) const;
    /// Multiplies by the inverse transpose and normalises; changes nothing without an inverse.
    Float3 TurnNormal(const Float3& normal) const;
    /// Whether the transform turns space into its mirror image (a negative determinant), so that
    /// the triangles it moves wind the other way round.
    bool Mirrors() const;

private:
    using Row = std::array<double, 3>;

    double Determinant() const;

    std::array<Row, 3> axes_{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Row origin_{};
};

}  // namespace lumora::formats
