#include "engine/geometry/csg/csg_triangle.h"

#include <algorithm>
#include <cmath>

namespace lumora::engine {
namespace {

constexpr int kAxes = 3;

/// Where a corner lies from a plane: along its normal, 0 within `on_plane` of it.
float Side(const CSGCorner& corner, const CSGTriangle& plane, float on_plane) {
    const float side = plane.normal.Dot(corner.position) + plane.distance;
    return std::abs(side) < on_plane ? 0 : side;
}

/// Where the plane crosses one edge of a triangle, if its ends lie on either side of it.
struct Crossing {
    bool crosses = false;
    CSGCorner point;
};

Crossing CrossEdge(const CSGCorner& from, const CSGCorner& to, float from_side, float to_side) {
    if (!(from_side < 0 && to_side > 0) && !(from_side > 0 && to_side < 0)) return {};
    const Vector run = to.position - from.position;
    const float s = from_side / (from_side - to_side);

    Crossing crossing;
    crossing.crosses = true;
    crossing.point.position = from.position + run * s;
    const float near = crossing.point.position.Distance(from.position);
    const float far = to.position.Distance(crossing.point.position);
    const float share = near + far == 0 ? 0 : near / (near + far);
    crossing.point.u = from.u + (to.u - from.u) * share;
    crossing.point.v = from.v + (to.v - from.v) * share;
    return crossing;
}

}  // namespace

bool CSGTriangle::IsTooSmall(const CSGCorners& corners, float height, float squared_edge) {
    const Vector& p0 = corners[0].position;
    const Vector& p1 = corners[1].position;
    const Vector& p2 = corners[2].position;
    // Twice the area, from the cross product: Heron's formula loses all of a thin triangle's area
    // to rounding. Corners that are not numbers give no number, and so a triangle too small.
    const float twice_area = (p1 - p0).Cross(p2 - p0).Length();
    const float over_first_edge = twice_area / p1.Distance(p0);
    return !(over_first_edge >= height) || (p1 - p0).SquaredLength() < squared_edge ||
           (p2 - p1).SquaredLength() < squared_edge || (p0 - p2).SquaredLength() < squared_edge;
}

std::optional<CSGTriangle> CSGTriangle::Make(const CSGCorners& corners, int surface, int cutter) {
    if (IsTooSmall(corners, kMadeHeight, kMadeEdge)) return std::nullopt;
    CSGTriangle made;
    made.surface = surface;
    made.corners = corners;
    made.cutter = cutter;
    const Vector& p0 = corners[0].position;
    made.normal = (corners[1].position - p0).Cross(corners[2].position - corners[1].position);
    made.normal = made.normal.Normalized();
    made.distance = -made.normal.Dot(p0);
    Vector box_max = p0;
    made.box_min = p0;
    for (const CSGCorner& corner : corners) {
        made.box_min = Min(made.box_min, corner.position);
        box_max = Max(box_max, corner.position);
    }
    made.box_extent = Max(box_max - made.box_min, {kLeastExtent, kLeastExtent, kLeastExtent});
    return made;
}

bool CSGTrianglesOverlap(const CSGTriangle& first, const CSGTriangle& second) {
    for (int axis = 0; axis < kAxes; ++axis) {
        if (first.box_min[axis] > second.box_min[axis] + second.box_extent[axis] ||
            second.box_min[axis] > first.box_min[axis] + first.box_extent[axis]) {
            return false;
        }
    }
    return true;
}

bool CSGSplitTriangle(const CSGTriangle& triangle, const CSGTriangle& cutter, float on_plane,
                      std::vector<CSGTriangle>* pieces, int cutter_number) {
    // Named one by one, since lambdas may not capture structured bindings in every compiler.
    const CSGCorner &t0 = triangle.corners[0], &t1 = triangle.corners[1], &t2 = triangle.corners[2];
    const float side0 = Side(t0, cutter, on_plane);
    const float side1 = Side(t1, cutter, on_plane);
    const float side2 = Side(t2, cutter, on_plane);
    if ((side0 > 0 && side1 > 0 && side2 > 0) || (side0 < 0 && side1 < 0 && side2 < 0)) {
        return false;
    }
    if (!pieces) return true;
    const Crossing c01 = CrossEdge(t0, t1, side0, side1);
    const Crossing c12 = CrossEdge(t1, t2, side1, side2);
    const Crossing c20 = CrossEdge(t2, t0, side2, side0);
    if (!c01.crosses && !c12.crosses && !c20.crosses) {
        // The plane only touches a corner or runs along an edge: the triangle stays whole.
        CSGTriangle& whole = pieces->emplace_back(triangle);
        whole.cutter = cutter_number;
        return true;
    }

    const CSGCorner &x01 = c01.point, &x12 = c12.point, &x20 = c20.point;
    const auto add = [&](const CSGCorner& a, const CSGCorner& b, const CSGCorner& c) {
        if (auto piece = CSGTriangle::Make({a, b, c}, triangle.surface, cutter_number)) {
            // A piece lies in the plane of its triangle, which its own corners, if it is thin,
            // may give only roughly or even turned round.
            piece->normal = triangle.normal;
            piece->distance = triangle.distance;
            pieces->push_back(*piece);
        }
    };
    const auto across_01_12 = [&] {
        add(t0, x01, x12);
        add(t0, x12, t2);
        add(x01, t1, x12);
    };
    const auto across_01_20 = [&] {
        add(t0, x01, x20);
        add(x01, t1, x20);
        add(x20, t1, t2);
    };
    const auto across_12_20 = [&] {
        add(t0, t1, x20);
        add(x20, t1, x12);
        add(x20, x12, t2);
    };

    // Two edges cross, or one, when the plane runs through the corner across from it.
    if (c01.crosses && c12.crosses) {
        across_01_12();
    } else if (c01.crosses && c20.crosses) {
        across_01_20();
    } else if (c12.crosses && c20.crosses) {
        across_12_20();
    } else if (c01.crosses) {
        add(t0, x01, t2);
        add(x01, t1, t2);
    } else if (c12.crosses) {
        add(t1, x12, t0);
        add(x12, t2, t0);
    } else {
        add(t2, x20, t1);
        add(x20, t0, t1);
    }
    return true;
}

}  // namespace lumora::engine
