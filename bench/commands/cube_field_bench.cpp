// The life of a field of cubes that share one mesh, through flat commands.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstddef>
#include <optional>

#include "bench/cube_field.h"
#include "engine/commands/commands.h"

namespace lumora {
namespace {

/// From here a field of 100 by 100 just fills the view.
constexpr float kDistancePerColumn = 2.6f;
constexpr int kCubeTriangles = bench::CubeField::kCubeTriangles;

/// A square field in front of a camera and a light, all freed again.
class Stage {
public:
    explicit Stage(int count) : columns_(static_cast<int>(std::ceil(std::sqrt(count)))) {
        [[maybe_unused]] static const int opened = OpenGraphics3D(640, 480, 0, 2, 60, -2);
        PositionEntity(CreateCamera(), 0, 0, -kDistancePerColumn * static_cast<float>(columns_));
        CreateLight();
        const auto model = CreateCube();
        HideEntity(model);
        field_.emplace(model, count, columns_, columns_);
    }
    ~Stage() { ClearWorld(); }

    bench::CubeField& field() { return *field_; }

private:
    int columns_;
    std::optional<bench::CubeField> field_;
};

void Check(benchmark::State& state, bool holds, const char* otherwise) {
    if (!holds) state.SkipWithError(otherwise);
}

void Create(benchmark::State& state, int count) {
    Stage stage(count);
    bench::CubeField& field = stage.field();
    const int before = TEntity::ent_map.size();
    for (auto _ : state) {
        field.Create();
        state.PauseTiming();
        Check(state, TEntity::ent_map.size() == before + count, "cubes are missing");
        field.Free();
        state.ResumeTiming();
    }
}

void Frame(benchmark::State& state, int count) {
    Stage stage(count);
    stage.field().Create();
    bench::CubeField::Draw();
    for (auto _ : state) bench::CubeField::Draw();
    Check(state, RenderedTriangles() == count * kCubeTriangles, "not every cube was drawn");
}

void Move(benchmark::State& state, int count) {
    Stage stage(count);
    bench::CubeField& field = stage.field();
    field.Create();
    for (auto _ : state) field.Turn();
    const double error = std::remainder(
        EntityYaw(field.cubes().back(), 1) - static_cast<float>(state.iterations()), 360);
    Check(state, std::abs(error) < 0.5, "the cubes did not turn");
}

void Free(benchmark::State& state, int count) {
    Stage stage(count);
    bench::CubeField& field = stage.field();
    const int before = TEntity::entity_list_id;
    for (auto _ : state) {
        state.PauseTiming();
        field.Create();
        state.ResumeTiming();
        field.Free();
    }
    Check(state, TEntity::entity_list_id == before, "cubes are left");
}

double HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void Memory(benchmark::State& state, int count) {
    for (auto _ : state) {
        Stage stage(count);
        bench::CubeField& field = stage.field();
        const double before = HeapBytes();
        field.Create();
        state.counters["bytes_per_cube"] = (HeapBytes() - before) / count;
        benchmark::DoNotOptimize(field.WrapParts());
        state.counters["with_all_wrappers"] = (HeapBytes() - before) / count;
    }
}

auto* Measure(const char* name, void (*run)(benchmark::State&, int), int count) {
    return benchmark::RegisterBenchmark(name, run, count)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const benchmark::internal::Benchmark* const kMeasures[] = {
    // First, while the engine's lists have no room to spare.
    Measure("memory_10k", Memory, 10'000)->Iterations(1),
    Measure("create_10k", Create, 10'000),
    Measure("frame_10k", Frame, 10'000),
    Measure("move_10k", Move, 10'000),
    Measure("free_10k", Free, 10'000),
    Measure("create_100k", Create, 100'000),
    Measure("frame_100k", Frame, 100'000),
    Measure("move_100k", Move, 100'000),
    Measure("free_100k", Free, 100'000),
};

}  // namespace
}  // namespace lumora
