#include "app/player/visualizer.h"

#include <gtest/gtest.h>

#include <string>

#include "app/dialog/main_window.h"
#include "app/player/frame_clock.h"
#include "platform/io/path.h"
#include "tests/support/allocation_counter.h"

namespace kelvane {
namespace {

TEST(Visualizer, RunsFramesWithoutAllocating) {
    const lumora::platform::ScopedWorkingDirectory beside_the_program(KELVANE_BIN_DIR);
    const Choices choices{.shader = {"shader/led1.frag"},
                          .music = {"music/demo.mp3"},
                          .mode = {.width = 320, .height = 200},
                          .overlays = {}};
    FrameClock clock(500);
    MainWindow window;
    window.OpenDisplay(choices.mode, false, clock.hertz());
    Visualizer visualizer(choices);

    const auto run = [&](int frames) {
        while (frames-- > 0 && clock.WaitForFrame() && visualizer.HandleKeys()) {
            visualizer.DrawFrame(clock.Seconds());
        }
    };
    run(2);
    EXPECT_EQ(lumora::test::CountAllocations([&] { run(100); }), 0);
}

}  // namespace
}  // namespace kelvane
