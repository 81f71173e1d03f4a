// Vectors, matrices, quaternions and the tests of boxes and spheres in the random run.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

using Corners = std::array<float, 6>;  ///< Minimum x, y, z, then maximum x, y, z.

/// Odd numbers now and then, which no test may take for a box.
float Coordinate(RandomRun& run) {
    switch (run.Int(0, 15)) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return std::numeric_limits<float>::infinity();
        case 2: return 1e30f;
        default: return run.Float();
    }
}

Corners Box(RandomRun& run) {
    Corners box;
    OrderBoxCorners(Coordinate(run), Coordinate(run), Coordinate(run), Coordinate(run),
                    Coordinate(run), Coordinate(run), box[0], box[1], box[2], box[3], box[4],
                    box[5]);
    return box;
}

bool Ordered(const Corners& box) {
    return !(box[0] > box[3]) && !(box[1] > box[4]) && !(box[2] > box[5]);
}

bool Finite(const Corners& box) {
    return std::all_of(box.begin(), box.end(), [](float at) { return std::isfinite(at); });
}

void TestBoxes(RandomRun& run) {
    const Corners a = Box(run), b = Box(run);
    EXPECT_TRUE(Ordered(a));
    if (!Finite(a) || !Finite(b)) {
        BoxesOverlap(a[0], a[1], a[2], a[3], a[4], a[5], b[0], b[1], b[2], b[3], b[4], b[5]);
        SphereBoxOverlap(a[0], a[1], a[2], a[3], a[4], a[5], 0, 0, 0, 1);
        return;
    }
    bool overlap = true;
    for (int axis = 0; axis < 3; ++axis) {
        overlap = overlap && a[axis] <= b[axis + 3] && b[axis] <= a[axis + 3];
    }
    EXPECT_EQ(BoxesOverlap(a[0], a[1], a[2], a[3], a[4], a[5], b[0], b[1], b[2], b[3], b[4], b[5]),
              overlap ? 1 : 0);

    const float x = run.Float(), y = run.Float(), z = run.Float(), radius = run.Float(5);
    float distance = 0;
    for (const auto& [low, high, at] :
         {std::array{a[0], a[3], x}, std::array{a[1], a[4], y}, std::array{a[2], a[5], z}}) {
        const float outside = std::max({low - at, at - high, 0.0f});
        distance += outside * outside;
    }
    const int touches = SphereBoxOverlap(a[0], a[1], a[2], a[3], a[4], a[5], x, y, z, radius);
    // Close calls are left to the unit tests.
    const bool plain = std::isfinite(distance) && std::abs(distance - radius * radius) > 1e-2f;
    if (plain && radius >= 0) {
        EXPECT_EQ(touches, distance <= radius * radius ? 1 : 0) << distance << " " << radius;
    }
}

void BoundTriangle(RandomRun& run) {
    std::array<float, 9> corners;
    for (float& coordinate : corners) coordinate = Coordinate(run);
    Corners box;
    TriangleBounds(corners[0], corners[1], corners[2], corners[3], corners[4], corners[5],
                   corners[6], corners[7], corners[8], box[0], box[1], box[2], box[3], box[4],
                   box[5]);
    for (int axis = 0; axis < 3; ++axis) {
        for (int corner = 0; corner < 3; ++corner) {
            const float at = corners[corner * 3 + axis];
            if (std::isnan(at)) continue;
            EXPECT_LE(box[axis], std::max(at, -1e6f));
            EXPECT_GE(box[axis + 3], std::min(at, 1e6f));
        }
    }
}

void Point(RandomRun& run) {
    const float x = run.Float(), y = run.Float(), z = run.Float();
    const float yaw = VectorYaw(x, y, z), pitch = VectorPitch(x, y, z);
    EXPECT_LE(std::abs(yaw), 180);
    EXPECT_LE(std::abs(pitch), 90);
    switch (run.Int(0, 2)) {
        case 0: return run.Keep(NewVecPtr());
        case 1: return run.Keep(NewMatPtr());
        default: return run.Keep(NewQuatPtr());
    }
}

const MoveFamily kMathMoves({
    {"boxes and spheres", TestBoxes, 2},
    {"TriangleBounds", BoundTriangle, 1},
    {"vectors", Point, 2},
});

}  // namespace
}  // namespace lumora::test
