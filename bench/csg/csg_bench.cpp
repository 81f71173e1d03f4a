// Solid operations on a cube and a sphere, and contact tests between two spheres that meet, that
// lie apart, and that lie apart inside each other's bounds.

#include <benchmark/benchmark.h>

#include "engine/geometry/csg/csg.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

constexpr int kCubeTriangles = 12;

int CountTriangles(const Mesh& mesh) {
    int count = 0;
    for (const auto& surface : mesh.surf_list) count += surface->CountTriangles();
    return count;
}

/// A cube with a sphere of `segments` carved out of one corner.
void CarveCorner(benchmark::State& state) {
    Mesh* const block = Mesh::CreateCube();
    Mesh* const ball = Mesh::CreateSphere(static_cast<int>(state.range(0)));
    ball->PositionEntity(1, 1, -1);
    for (auto _ : state) {
        Mesh* const carved = Mesh::MeshCSG(*block, *ball, CSG::kSubtract);
        // The corner is gone and the ball leaves a hollow: more triangles than the block had.
        const bool hollowed = carved && CountTriangles(*carved) > kCubeTriangles;
        if (carved) carved->FreeEntity();
        if (!hollowed) {
            state.SkipWithError("nothing was carved");
            break;
        }
    }
    state.counters["triangles"] = CountTriangles(*ball);
    block->FreeEntity();
    ball->FreeEntity();
}
BENCHMARK(CarveCorner)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

/// Two spheres of radius 1 with their centres (x, y, 0) apart. On a diagonal 2.1 apart their bounds
/// overlap but no triangles meet.
void Meet(benchmark::State& state, float x, float y, int expected) {
    Mesh* const a = Mesh::CreateSphere(static_cast<int>(state.range(0)));
    Mesh* const b = Mesh::CreateSphere(static_cast<int>(state.range(0)));
    b->PositionEntity(x, y, 0);
    for (auto _ : state) {
        if (a->MeshesIntersect(*b) != expected) state.SkipWithError("wrong answer");
    }
    state.counters["triangle pairs"] = 1.0 * CountTriangles(*a) * CountTriangles(*b);
    a->FreeEntity();
    b->FreeEntity();
}
BENCHMARK_CAPTURE(Meet, crossing, 1.9f, 0, 1)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Meet, apart, 5, 0, 0)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Meet, diagonal, 1.5f, 1.5f, 0)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora::engine
