// What a frame of a fluid costs: polygonising its field for the camera and drawing the surface.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>

#include "bench/engine_window.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/world_render.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/surface.h"
#include "engine/special/isosurface/blob.h"
#include "engine/special/isosurface/fluid.h"
#include "platform/display/graphics.h"
#include "tests/support/allocation_counter.h"

namespace lumora::engine {
namespace {

/// A window and a camera that looks at a cluster of blobs from a few units away.
class Stage {
    EngineWindow window_;

public:
    Stage() {
        Camera* const camera = Camera::CreateCamera();
        camera->CameraRange(0.5f, 500);
        Light::CreateLight();
        fluid_ = Fluid::CreateFluid();
        constexpr int kBlobs = 5;
        for (int n = 0; n < kBlobs; ++n) {
            const float turn = static_cast<float>(n) * 1.2566371f;
            Blob::CreateBlob(fluid_, 0.6f + 0.1f * static_cast<float>(n))
                ->PositionEntity(2 * std::cos(turn), std::sin(turn * 2), 12 + 2 * std::sin(turn));
        }
    }

    int Vertices() const { return fluid_->surf_list.front()->no_verts; }

private:
    Fluid* fluid_;
};

/// A steady frame; fails if it allocates.
void Frame(benchmark::State& state) {
    const Stage stage;
    RenderWorld();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const test::AllocationCounter counter;
        RenderWorld();
        platform::Flip(0);
        glFinish();
        allocations += counter.count();
    }
    state.counters["vertices"] = stage.Vertices();
    state.counters["allocations"] = static_cast<double>(allocations);
    if (stage.Vertices() == 0) state.SkipWithError("nothing drawn");
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("GL error");
}
BENCHMARK(Frame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora::engine
