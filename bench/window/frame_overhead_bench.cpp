// What the window layer adds to every frame of a program.

#include <benchmark/benchmark.h>

#include "platform/display/graphics.h"
#include "platform/input/keyboard.h"

namespace lumora::platform {
namespace {

constexpr GraphicsSettings kSmallWindow{.width = 64, .height = 64};

void PollOneKey(benchmark::State& state) {
    OpenGraphics(kSmallWindow);
    for (auto _ : state) benchmark::DoNotOptimize(KeyHit(kKeyEscape));
    CloseGraphics();
}
BENCHMARK(PollOneKey);

void FlipEmptyFrame(benchmark::State& state) {
    OpenGraphics(kSmallWindow);
    for (auto _ : state) Flip();
    CloseGraphics();
}
BENCHMARK(FlipEmptyFrame)->UseRealTime();

}  // namespace
}  // namespace lumora::platform
