// What a world of many cubes costs to make, draw and free, and how that grows with its size.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "bench/engine_window.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/world_render.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/postfx/post_fx.h"
#include "engine/geometry/shader/shader.h"
#include "platform/display/graphics.h"
#include "tests/support/allocation_counter.h"

namespace lumora::engine {
namespace {

constexpr int kFewCubes = 10'000;
constexpr int kManyCubes = 100'000;
constexpr int kCubeTriangles = 12;

/// A window with a camera, a light and a hidden cube to copy.
class Stage {
    EngineWindow window_;

public:
    Stage() {
        Camera::CreateCamera()->PositionEntity(0, 0, -kCameraDistance);
        Light::CreateLight();
        original_ = Mesh::CreateCube();
        original_->HideEntity();
    }

    /// A square of cubes that fills the same part of the view whatever their number.
    void Fill(int count, float alpha = 1) {
        const int side = static_cast<int>(std::ceil(std::sqrt(count)));
        const float spacing = kFieldWidth / static_cast<float>(side);
        const float middle = static_cast<float>(side - 1) / 2;
        original_->EntityAlpha(alpha);
        original_->ScaleEntity(spacing / 3, spacing / 3, spacing / 3);
        for (int i = 0; i < count; ++i) {
            const int column = i % side;
            const int row = i / side;
            cubes_.push_back(original_->CopyEntity());
            cubes_.back()->PositionEntity(spacing * (static_cast<float>(column) - middle),
                                          spacing * (static_cast<float>(row) - middle), 0);
        }
    }

    void DrawFrame(benchmark::State& state) const {
        RenderWorld();
        platform::Flip(0);
        glFinish();
        if (Camera::render_list.size() != std::ssize(cubes_)) state.SkipWithError("cubes missing");
    }

    void Empty() {
        for (Entity* cube : cubes_) cube->FreeEntity();
        cubes_.clear();
    }

private:
    static constexpr float kCameraDistance = 260;
    static constexpr float kFieldWidth = 300;

    Mesh* original_;
    std::vector<Entity*> cubes_;
};

void Frame(benchmark::State& state, float alpha) {
    Stage stage;
    stage.Fill(kFewCubes, alpha);
    stage.DrawFrame(state);
    for (auto _ : state) stage.DrawFrame(state);
    if (Camera::TrisRendered() != kFewCubes * kCubeTriangles) state.SkipWithError("wrong count");
}
BENCHMARK_CAPTURE(Frame, opaque, 1.0f)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, transparent, 0.5f)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same opaque frame seen only through a post effect of two passes, which blur it sideways
/// into a target of half the size and then show it. Fails if a frame allocates.
void FrameThroughPostEffect(benchmark::State& state) {
    Stage stage;
    stage.Fill(kFewCubes);
    Camera* const camera = Camera::cam_list.front();
    camera->HideEntity();
    PostFX* const chain = PostFX::CreatePostFX(camera, 2);
    chain->AddRenderTarget(0, 1, false, 8, 1);
    chain->AddRenderTarget(1, 1, false, 16, 0.5f);
    chain->PostFXBuffer(0, 0, 1, 0);
    chain->PostFXBuffer(1, 1, 1, 0);
    Shader* const blur = Shader::CreateShaderMaterial("blur");
    blur->LoadStageString(
        "void main() { gl_TexCoord[0] = gl_MultiTexCoord0; gl_Position = ftransform(); }",
        ShaderStage::kVertex);
    blur->LoadStageString(
        "uniform sampler2D scene; uniform int reach; void main() {"
        " vec2 at = gl_TexCoord[0].st; vec4 sum = vec4(0.0);"
        " for (int i = -4; i <= 4; ++i) sum += texture2D(scene, at +"
        " vec2(float(i * reach) / 640.0, 0.0)); gl_FragColor = sum / 9.0; }",
        ShaderStage::kFragment);
    blur->LinkShader();
    chain->PostFXShader(0, blur);
    chain->PostFXShaderPass(0, "reach", 2);

    stage.DrawFrame(state);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const test::AllocationCounter counter;
        stage.DrawFrame(state);
        allocations += counter.count();
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("GL error");
    PostFX::store.Clear();
    Shader::store.Clear();
}
BENCHMARK(FrameThroughPostEffect)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Reports as `ratio` how much more ten times the cubes cost; linear growth gives 10.
void MakeDrawFree(benchmark::State& state, float alpha) {
    Stage stage;
    const auto seconds_for = [&](int count) {
        const auto start = std::chrono::steady_clock::now();
        stage.Fill(count, alpha);
        stage.DrawFrame(state);
        stage.Empty();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    seconds_for(kFewCubes);  // The driver compiles its shaders.
    double few = 0;
    double many = 0;
    for (auto _ : state) {
        few += seconds_for(kFewCubes);
        many += seconds_for(kManyCubes);
    }
    state.counters["ratio"] = many / few;
}
BENCHMARK_CAPTURE(MakeDrawFree, opaque, 1.0f)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeDrawFree, transparent, 0.5f)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora::engine
