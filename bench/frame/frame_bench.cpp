// A whole frame of the visualizer at 1920 by 1080, with music and all overlays, against the floor:
// the same shader on a bare full-screen quad, flipped in the same window.
//
// The two take turns, so that the load of the machine and the passage of the music hit both alike.
// `ratio` compares their median times and should stay below 1.10; `cpu_ratio` compares the
// processor time of all threads, which is where a software driver does its drawing.

#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "app/dialog/main_window.h"
#include "app/player/visualizer.h"
#include "bench/frame/bare_quad.h"
#include "platform/display/graphics.h"
#include "platform/io/path.h"

namespace kelvane {
namespace {

using namespace lumora;

constexpr platform::DisplayMode kFullHd{.width = 1920, .height = 1080, .hertz = 60};
constexpr GLint kPixels = kFullHd.width * kFullHd.height;
constexpr int kFrames = 100;

class Stopwatch {
public:
    template <typename Draw>
    void Time(Draw draw) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpu_start = std::clock();
        draw();
        glFinish();
        cpu_time_ += static_cast<double>(std::clock() - cpu_start);
        laps_.emplace_back(std::chrono::steady_clock::now() - start);
    }

    double MedianMilliseconds() {
        std::sort(laps_.begin(), laps_.end());
        return laps_[laps_.size() / 2].count();
    }
    double cpu_time() const { return cpu_time_; }

private:
    std::vector<std::chrono::duration<double, std::milli>> laps_;
    double cpu_time_ = 0;
};

template <typename Draw>
GLint PixelsDrawnBy(Draw draw) {
    GLuint query = 0;
    GLint pixels = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    draw();
    glEndQuery(GL_SAMPLES_PASSED);
    glGetQueryObjectiv(query, GL_QUERY_RESULT, &pixels);
    glDeleteQueries(1, &query);
    return pixels;
}

void FrameAgainstFloor(benchmark::State& state, const std::string& shader) {
    const platform::ScopedWorkingDirectory beside_the_program(KELVANE_BIN_DIR);
    MainWindow window;
    window.OpenDisplay(kFullHd, false, kFullHd.hertz);
    Visualizer visualizer(
        {.shader = {shader}, .music = {"music/demo.mp3"}, .mode = kFullHd, .overlays = {}});
    const BareQuad quad(shader, kFullHd.width, kFullHd.height);

    Stopwatch frame;
    Stopwatch floor;
    for (auto _ : state) {
        floor.Time([&] {
            quad.Draw();
            platform::Flip();
        });
        frame.Time([&] {
            visualizer.HandleKeys();
            visualizer.DrawFrame(0);
        });
    }
    state.counters["frame_ms"] = frame.MedianMilliseconds();
    state.counters["floor_ms"] = floor.MedianMilliseconds();
    state.counters["ratio"] = frame.MedianMilliseconds() / floor.MedianMilliseconds();
    state.counters["cpu_ratio"] = frame.cpu_time() / floor.cpu_time();

    if (PixelsDrawnBy([&] { quad.Draw(); }) != kPixels ||
        PixelsDrawnBy([&] { visualizer.DrawFrame(0); }) <= kPixels) {
        state.SkipWithError("The two did not draw what they should");
    }
}

void Configure(benchmark::internal::Benchmark* run) {
    run->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(FrameAgainstFloor, led1, "shader/led1.frag")->Apply(Configure);
BENCHMARK_CAPTURE(FrameAgainstFloor, aurora, "shader/aurora.frag")->Apply(Configure);
BENCHMARK_CAPTURE(FrameAgainstFloor, eclipse, "shader/eclipse.frag")->Apply(Configure);

}  // namespace
}  // namespace kelvane
