#include "engine/core/math/projection.h"

#include <cmath>

namespace lumora::engine {
namespace {

struct HomogeneousPoint {
    Vector xyz;
    float w = 1;
};

HomogeneousPoint operator*(const HomogeneousPoint& point, const Matrix& m) {
    const Vector last_column{m(0, 3), m(1, 3), m(2, 3)};
    return {m.TransformDirection(point.xyz) + m.Translation() * point.w,
            point.xyz.Dot(last_column) + point.w * m(3, 3)};
}

std::optional<Vector> DivideByW(const HomogeneousPoint& point) {
    if (point.w == 0 || std::isnan(point.w)) return std::nullopt;
    return point.xyz / point.w;
}

/// The box in window coordinates that the clip cube, from -1 to 1 on each axis, is mapped onto.
struct WindowBox {
    Vector centre;
    Vector half_size;
};

WindowBox BoxOf(const ViewportRect& viewport) {
    const auto [x, y, width, height] = viewport;
    const Vector half_size = Vector{static_cast<float>(width), static_cast<float>(height), 1} / 2;
    return {Vector{static_cast<float>(x), static_cast<float>(y), 0} + half_size, half_size};
}

}  // namespace

std::optional<Vector> Project(const Vector& point, const Matrix& modelview,
                              const Matrix& projection, const ViewportRect& viewport) {
    const std::optional<Vector> device =
        DivideByW(HomogeneousPoint{point} * modelview * projection);
    if (!device) return std::nullopt;
    const WindowBox box = BoxOf(viewport);
    return box.centre + *device * box.half_size;
}

std::optional<Vector> UnProject(const Vector& window, const Matrix& modelview,
                                const Matrix& projection, const ViewportRect& viewport) {
    const std::optional<Matrix> inverse = (modelview * projection).Inverse();
    if (!inverse) return std::nullopt;
    const WindowBox box = BoxOf(viewport);
    return DivideByW(HomogeneousPoint{(window - box.centre) / box.half_size} * *inverse);
}

}  // namespace lumora::engine
