// A frame of over a thousand small shapes, beside the cost of covering the screen once.

#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include "platform/display/graphics.h"
#include "platform/draw2d/draw2d.h"
#include "tests/support/frame.h"

namespace lumora::platform {
namespace {

constexpr GraphicsSettings kFullHd{.width = 1920, .height = 1080};

/// Bars, a strip of lines and three circles, as a spectrum display draws them.
void DrawMeters() {
    for (int bar = 0; bar < 42; ++bar) {
        SetColor(bar * 6, bar * 6, bar * 6);
        DrawRect(static_cast<float>(360 + 30 * bar), 324, 29, 87);
    }
    for (int column = 0; column < 512; ++column) {
        const auto x = static_cast<float>(column);
        SetColor(column / 2, column / 2, column / 2);
        DrawLine(x, 0, x, 32);
        DrawLine(x, 32, x, 64);
    }
    SetColor(255, 0, 0);
    DrawLine(0, 32, 511, 32);
    for (const float x : {735.0f, 885.0f, 1035.0f}) DrawOval(x, 465, 150, 150);
}

void CoverScreen() {
    SetBlend(BlendMode::kAlpha);
    SetColor(255, 0, 0);
    DrawRect(0, 0, kFullHd.width, kFullHd.height);
}

/// `draw` must leave pixel (0, 32) red.
void Frame2D(benchmark::State& state, void (*draw)()) {
    OpenGraphics(kFullHd);
    SetBlend(BlendMode::kSolid);
    for (auto _ : state) {
        draw();
        FlushGraphics();
        glFinish();
    }
    if (!test::IsColor(255, 0, 0).Matches(test::ReadPixel(0, 32))) {
        state.SkipWithError("nothing was drawn");
    }
    CloseGraphics();
}
BENCHMARK_CAPTURE(Frame2D, Meters, DrawMeters)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame2D, Cover, CoverScreen)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora::platform
