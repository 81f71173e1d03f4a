#include "engine/geometry/csg/tri_tri_intersect.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace lumora::engine {
namespace {

using Triangle = std::array<Vector, 3>;

/// The signed distances of the corners to a plane, those within the tolerance made 0.
std::array<float, 3> DistancesToPlane(const Triangle& corners, const Vector& normal, float offset) {
    std::array<float, 3> distances{};
    for (int i = 0; i < 3; ++i) {
        distances[i] = normal.Dot(corners[i]) + offset;
        if (std::abs(distances[i]) < kTriTriEpsilon) distances[i] = 0;
    }
    return distances;
}

/// All three on one side, none in the plane.
bool OnOneSide(const std::array<float, 3>& d) { return d[0] * d[1] > 0 && d[0] * d[2] > 0; }

/// A span on the line where the planes meet, ends in either order.
struct Span {
    float from = 0;
    float to = 0;
};

/// The span that crosses the other plane, from the corner alone on its side to the other two.
Span SpanFrom(int alone, const std::array<float, 3>& projected, const std::array<float, 3>& d) {
    const int first = (alone + 1) % 3, second = (alone + 2) % 3;
    const auto end = [&](int other) {
        return projected[alone] +
               (projected[other] - projected[alone]) * d[alone] / (d[alone] - d[other]);
    };
    return {end(first), end(second)};
}

/// The corner alone on its side of the other plane, or none when all three lie in it. Where
/// some lie in the plane, the first choice that gives a span wins.
std::optional<int> LoneCorner(const std::array<float, 3>& d) {
    if (d[0] * d[1] > 0) return 2;
    if (d[0] * d[2] > 0) return 1;
    if (d[1] * d[2] > 0 || d[0] != 0) return 0;
    if (d[1] != 0) return 1;
    if (d[2] != 0) return 2;
    return std::nullopt;
}

/// The span of one triangle, or none when both triangles lie in one plane.
std::optional<Span> SpanOnLine(const std::array<float, 3>& projected,
                               const std::array<float, 3>& d) {
    const std::optional<int> alone = LoneCorner(d);
    if (!alone) return std::nullopt;
    return SpanFrom(*alone, projected, d);
}

/// The two axes that a plane with this normal is seen in, the normal's largest one left out.
std::pair<int, int> ProjectionAxes(const Vector& normal) {
    const float x = std::abs(normal.x), y = std::abs(normal.y), z = std::abs(normal.z);
    if (x > y) return x > z ? std::pair{1, 2} : std::pair{0, 1};
    return z > y ? std::pair{0, 1} : std::pair{0, 2};
}

/// A point or a direction in the plane of projection.
struct Flat {
    float a = 0;
    float b = 0;
};

Flat Project(const Vector& point, std::pair<int, int> axes) {
    return {point[axes.first], point[axes.second]};
}

/// Whether the edge that starts at `start` and runs along `run` crosses the edge from `p` to `q`,
/// end points included.
bool EdgesCross(const Flat& start, const Flat& run, const Flat& p, const Flat& q) {
    const Flat back{p.a - q.a, p.b - q.b};
    const Flat gap{start.a - p.a, start.b - p.b};
    const float f = run.b * back.a - run.a * back.b;
    const float d = back.b * gap.a - back.a * gap.b;
    if (!((f > 0 && d >= 0 && d <= f) || (f < 0 && d <= 0 && d >= f))) return false;
    const float e = run.a * gap.b - run.b * gap.a;
    return f > 0 ? e >= 0 && e <= f : e <= 0 && e >= f;
}

bool EdgeCrossesTriangle(const Flat& start, const Flat& end, const std::array<Flat, 3>& other) {
    const Flat run{end.a - start.a, end.b - start.b};
    for (int i = 0; i < 3; ++i) {
        if (EdgesCross(start, run, other[i], other[(i + 1) % 3])) return true;
    }
    return false;
}

/// Strictly inside: the three edge functions of the point share a sign.
bool PointInTriangle(const Flat& point, const std::array<Flat, 3>& corners) {
    std::array<float, 3> sides{};
    for (int i = 0; i < 3; ++i) {
        const Flat& from = corners[i];
        const Flat& to = corners[(i + 1) % 3];
        const float a = to.b - from.b;
        const float b = -(to.a - from.a);
        const float c = -a * from.a - b * from.b;
        sides[i] = a * point.a + b * point.b + c;
    }
    return sides[0] * sides[1] > 0 && sides[0] * sides[2] > 0;
}

}  // namespace

bool TriTriCoplanar(const Vector& normal, const Vector& v0, const Vector& v1, const Vector& v2,
                    const Vector& u0, const Vector& u1, const Vector& u2) {
    const std::pair<int, int> axes = ProjectionAxes(normal);
    const std::array<Flat, 3> v{Project(v0, axes), Project(v1, axes), Project(v2, axes)};
    const std::array<Flat, 3> u{Project(u0, axes), Project(u1, axes), Project(u2, axes)};
    for (int i = 0; i < 3; ++i) {
        if (EdgeCrossesTriangle(v[i], v[(i + 1) % 3], u)) return true;
    }
    return PointInTriangle(v[0], u) || PointInTriangle(u[0], v);
}

bool TriTriIntersect(const Vector& v0, const Vector& v1, const Vector& v2, const Vector& u0,
                     const Vector& u1, const Vector& u2) {
    const Triangle v{v0, v1, v2}, u{u0, u1, u2};
    const Vector normal_v = (v1 - v0).Cross(v2 - v0);
    const std::array<float, 3> du = DistancesToPlane(u, normal_v, -normal_v.Dot(v0));
    if (OnOneSide(du)) return false;
    const Vector normal_u = (u1 - u0).Cross(u2 - u0);
    const std::array<float, 3> dv = DistancesToPlane(v, normal_u, -normal_u.Dot(u0));
    if (OnOneSide(dv)) return false;

    // Compare the spans along the axis in which the line where the planes meet runs most.
    const Vector line = normal_v.Cross(normal_u);
    int axis = 0;
    float largest = std::abs(line.x);
    if (std::abs(line.y) > largest) {
        largest = std::abs(line.y);
        axis = 1;
    }
    if (std::abs(line.z) > largest) axis = 2;

    const std::optional<Span> span_v = SpanOnLine({v0[axis], v1[axis], v2[axis]}, dv);
    if (!span_v) return TriTriCoplanar(normal_v, v0, v1, v2, u0, u1, u2);
    const std::optional<Span> span_u = SpanOnLine({u0[axis], u1[axis], u2[axis]}, du);
    if (!span_u) return TriTriCoplanar(normal_v, v0, v1, v2, u0, u1, u2);
    const auto [v_low, v_high] = std::minmax(span_v->from, span_v->to);
    const auto [u_low, u_high] = std::minmax(span_u->from, span_u->to);
    return !(v_high < u_low || u_high < v_low);
}

}  // namespace lumora::engine
