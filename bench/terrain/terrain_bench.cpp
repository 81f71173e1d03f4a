// What a frame of a terrain costs as its grid grows under the same view of the same land.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/engine_window.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/world_render.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "engine/core/world/global3d.h"
#include "engine/special/geosphere.h"
#include "engine/special/terrain.h"
#include "platform/display/graphics.h"
#include "tests/support/allocation_counter.h"

namespace lumora::engine {
namespace {

constexpr float kWorldSize = 4096;
constexpr int kSmallGrid = 256;
constexpr int kLargeGrid = 1024;
/// What the larger grid may cost at most, relative to the smaller.
constexpr double kMostRatio = 4;

/// Rolling hills, the same land whatever the grid samples it with.
float Land(float x, float z) {
    return 0.5f + 0.25f * std::sin(x * 0.01f) * std::cos(z * 0.013f) +
           0.1f * std::sin(x * 0.05f + z * 0.03f);
}

/// A window with a camera that looks across a terrain from above one corner.
class Stage {
    EngineWindow window_;

public:
    Stage() {
        camera_ = Camera::CreateCamera();
        camera_->CameraRange(1, 20000);
        camera_->PositionEntity(kWorldSize * 0.2f, 60, -kWorldSize * 0.2f);
        camera_->RotateEntity(15, -135, 0);
        Light::CreateLight();
    }

    static Terrain* Build(int grid) {
        Terrain* const terrain = Terrain::CreateTerrain(grid);
        const float cell = kWorldSize / static_cast<float>(grid);
        for (int x = 0; x <= grid; ++x) {
            for (int z = 0; z <= grid; ++z) {
                terrain->ModifyTerrain(
                    x, z, Land(static_cast<float>(x) * cell, static_cast<float>(z) * cell));
            }
        }
        terrain->UpdateNormals();
        terrain->ScaleEntity(cell, 1, cell);
        return terrain;
    }

    Camera& camera() const { return *camera_; }

    static void DrawFrame(benchmark::State& state, const Terrain& terrain) {
        RenderWorld();
        platform::Flip(0);
        glFinish();
        if (terrain.triangleindex == 0) state.SkipWithError("nothing drawn");
    }

private:
    Camera* camera_;
};

/// A steady frame of each grid size; fails if one allocates.
void Frame(benchmark::State& state) {
    Stage stage;
    Terrain* const terrain = Stage::Build(static_cast<int>(state.range(0)));
    Stage::DrawFrame(state, *terrain);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const test::AllocationCounter counter;
        Stage::DrawFrame(state, *terrain);
        allocations += counter.count();
    }
    state.counters["triangles"] = terrain->triangleindex;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("GL error");
}
BENCHMARK(Frame)->Arg(kSmallGrid)->Arg(kLargeGrid)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Reports as `ratio` how much more a frame of the large grid costs than one of the small grid, in
/// the same run; fails above `kMostRatio`.
void GridGrowth(benchmark::State& state) {
    Stage stage;
    Terrain* const small = Stage::Build(kSmallGrid);
    Terrain* const large = Stage::Build(kLargeGrid);
    const auto seconds_for = [&](Terrain& shown, Terrain& hidden) {
        shown.ShowEntity();
        hidden.HideEntity();
        Stage::DrawFrame(state, shown);
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 10; ++frame) Stage::DrawFrame(state, shown);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double small_seconds = 0, large_seconds = 0;
    for (auto _ : state) {
        small_seconds += seconds_for(*small, *large);
        large_seconds += seconds_for(*large, *small);
    }
    const double ratio = large_seconds / small_seconds;
    state.counters["ratio"] = ratio;
    if (ratio > kMostRatio) state.SkipWithError("the large grid costs too much more");
}
BENCHMARK(GridGrowth)->Iterations(5)->Unit(benchmark::kMillisecond);

/// A steady frame of a geosphere seen from near its surface.
void GeosphereFrame(benchmark::State& state) {
    Stage stage;
    Geosphere* const sphere = Geosphere::CreateGeosphere(1024);
    stage.camera().PositionEntity(0, 0, -560);
    stage.camera().RotateEntity(0, 0, 0);
    RenderWorld();
    for (auto _ : state) {
        RenderWorld();
        platform::Flip(0);
        glFinish();
    }
    state.counters["triangles"] = sphere->triangleindex;
    if (sphere->triangleindex == 0) state.SkipWithError("nothing drawn");
}
BENCHMARK(GeosphereFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora::engine
