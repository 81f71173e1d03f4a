// A thousand picks of a sphere, at two levels of detail, and the building of its collision tree.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/base/flags.h"
#include "engine/core/collision/collision_pair.h"
#include "engine/core/collision/pick.h"
#include "engine/core/math/angles.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr float kHalfSpread = 0.6f;
constexpr float kStartDistance = 5;
constexpr float kFacetDepth = 0.002f;  ///< How far a triangle may lie below the true sphere.

/// Radius 1, poles on y, two triangles for every slice and stack.
Mesh* BuildSphere(int slices, int stacks) {
    Mesh* const sphere = Mesh::CreateMesh();
    Surface* surface = sphere->CreateSurface();
    for (int stack = 0; stack < stacks; ++stack) {
        surface = &sphere->SurfaceWithRoom(*surface, 2 * (slices + 1));
        for (int slice = 0; slice <= slices; ++slice) {
            const double longitude = 360.0 * (slice % slices) / slices;
            for (const int ring : {stack, stack + 1}) {
                const double latitude = 180.0 * ring / stacks;
                surface->AddVertex(static_cast<float>(SinDeg(latitude) * CosDeg(longitude)),
                                   static_cast<float>(CosDeg(latitude)),
                                   static_cast<float>(SinDeg(latitude) * SinDeg(longitude)));
            }
            if (slice == 0) continue;
            const int last = surface->CountVertices() - 1;
            surface->AddTriangle(last - 3, last - 1, last);
            surface->AddTriangle(last - 3, last, last - 2);
        }
    }
    sphere->EntityPickMode(Bits(CollisionMethod::kPolygons));
    sphere->TreeCheck();
    return sphere;
}

float Spread(int index, int count) {
    return std::lerp(-kHalfSpread, kHalfSpread,
                     static_cast<float>(index) / static_cast<float>(count - 1));
}

bool HitsTheNearSide(float x, float y) {
    if (!Pick::Pick(x, y, -kStartDistance, x, y, kStartDistance)) return false;
    return std::abs(Pick::PickedZ() + std::sqrt(1 - x * x - y * y)) < kFacetDepth;
}

void Pick1k(benchmark::State& state, int slices, int stacks) {
    Mesh* const sphere = BuildSphere(slices, stacks);
    bool all_hit = true;
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                all_hit &= HitsTheNearSide(Spread(column, kColumns), Spread(row, kRows));
            }
        }
    }
    if (!all_hit) state.SkipWithError("A pick missed the near side of the sphere");
    sphere->FreeEntity();
}

void BuildTree(benchmark::State& state, int slices, int stacks) {
    Mesh* const sphere = BuildSphere(slices, stacks);
    for (auto _ : state) {
        sphere->MarkShapeChanged();
        sphere->TreeCheck();
    }
    if (!HitsTheNearSide(0, 0)) state.SkipWithError("The tree does not hold the sphere");
    sphere->FreeEntity();
}

BENCHMARK_CAPTURE(Pick1k, , 128, 125)->Name("pick_1k")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pick1k, , 400, 400)->Name("pick_1k/10x_triangles")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildTree, , 128, 125)->Name("build_tree_32k")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora::engine
