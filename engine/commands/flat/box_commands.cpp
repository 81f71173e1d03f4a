#include "engine/commands/commands.h"

#include <algorithm>
#include <tuple>

namespace lumora {
namespace {

/// Where the search for a triangle's bounds starts.
constexpr float kFar = 1'000'000;

void Bound(float a, float b, float c, float& min, float& max) {
    min = std::min({kFar, a, b, c});
    max = std::max({-kFar, a, b, c});
}

float SquaredGap(float value, float min, float max) {
    const float gap = value < min ? min - value : value > max ? value - max : 0;
    return gap * gap;
}

}  // namespace

void OrderBoxCorners(float x1, float y1, float z1, float x2, float y2, float z2, float& min_x,
                     float& min_y, float& min_z, float& max_x, float& max_y, float& max_z) {
    std::tie(min_x, max_x) = std::minmax(x1, x2);
    std::tie(min_y, max_y) = std::minmax(y1, y2);
    std::tie(min_z, max_z) = std::minmax(z1, z2);
}

void TriangleBounds(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                    float z3, float& min_x, float& min_y, float& min_z, float& max_x, float& max_y,
                    float& max_z) {
    Bound(x1, x2, x3, min_x, max_x);
    Bound(y1, y2, y3, min_y, max_y);
    Bound(z1, z2, z3, min_z, max_z);
}

int BoxesOverlap(float a_min_x, float a_min_y, float a_min_z, float a_max_x, float a_max_y,
                 float a_max_z, float b_min_x, float b_min_y, float b_min_z, float b_max_x,
                 float b_max_y, float b_max_z) {
    return b_min_x <= a_max_x && a_min_x <= b_max_x &&  //
           b_min_y <= a_max_y && a_min_y <= b_max_y &&  //
           b_min_z <= a_max_z && a_min_z <= b_max_z;
}

int SphereBoxOverlap(float min_x, float min_y, float min_z, float max_x, float max_y, float max_z,
                     float x, float y, float z, float radius) {
    return radius * radius >=
           SquaredGap(x, min_x, max_x) + SquaredGap(y, min_y, max_y) + SquaredGap(z, min_z, max_z);
}

}  // namespace lumora
