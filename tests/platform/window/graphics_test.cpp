#include "platform/display/graphics.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/display/desktop.h"
#include "platform/display/graphics_observer.h"
#include "platform/input/keyboard.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/gl_test.h"

namespace lumora::platform {
namespace {

using test::IsColor;
using testing::ElementsAre;

class GraphicsTest : public test::GlTest {};

struct Recorder : GraphicsObserver {
    void OnContextCurrent() override { Note("current"); }
    void OnFlush() override { Note("flush"); }
    void OnContextClosing() override { Note("closing"); }
    void Note(const std::string& notice) {
        notices.push_back(glGetString(GL_VERSION) ? notice : "no context");
    }

    std::vector<std::string> notices;
};

TEST_F(GraphicsTest, HasEveryBuffer) {
    for (const GLenum name :
         {GL_DOUBLEBUFFER, GL_ALPHA_BITS, GL_DEPTH_BITS, GL_STENCIL_BITS, GL_ACCUM_RED_BITS}) {
        GLint value = 0;
        glGetIntegerv(name, &value);
        EXPECT_GT(value, 0) << std::hex << name;
    }
}

TEST_F(GraphicsTest, ReopensAtAnotherSizeAndReadsFromTheTopLeft) {
    const Graphics first = CurrentGraphics();
    const Graphics second = OpenGraphics({.width = 30, .height = 20});
    EXPECT_EQ(CurrentGraphics(), second);
    EXPECT_EQ(first->width, kSize);

    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 0, 0);
    glRectf(-1, 0, 0, 1);
    const test::Frame frame = test::ReadFrame();
    EXPECT_EQ(frame.pixels.size(), 30U * 20U);
    EXPECT_EQ(frame.Count(IsColor(255, 0, 0)), 15 * 10);
    EXPECT_THAT(frame.At(14, 9), IsColor(255, 0, 0));
}

TEST_F(GraphicsTest, ImpossibleRequestsThrowAndClosedGraphicsAreInert) {
    EXPECT_THROW(OpenGraphics({.width = 0, .height = 10}), DisplayError);
    EXPECT_THROW(OpenGraphics({.width = 123, .height = 45, .depth = 32}), DisplayError);

    CloseGraphics();
    Flip();
    EXPECT_EQ(CurrentGraphics(), nullptr);
    EXPECT_EQ(GraphicsHeight(), 0);
}

TEST_F(GraphicsTest, ObserversAreToldWhileTheContextIsCurrent) {
    Recorder recorder;
    Flip();
    OpenGraphics({.width = 8, .height = 8});
    CloseGraphics();
    CloseGraphics();
    EXPECT_THAT(recorder.notices, ElementsAre("flush", "closing", "current", "closing"));
}

TEST_F(GraphicsTest, ObserverMayDestroyTheNextInLine) {
    struct Owner : GraphicsObserver {
        void OnContextClosing() override { owned.reset(); }
        std::unique_ptr<Recorder> owned;
    };
    Recorder last_in_line;
    auto next_in_line = std::make_unique<Recorder>();
    Owner owner;
    owner.owned = std::move(next_in_line);

    CloseGraphics();
    EXPECT_THAT(last_in_line.notices, ElementsAre("closing"));
}

TEST_F(GraphicsTest, SteadyFrameAllocatesNothing) {
    const test::AllocationCounter allocations;
    for (int frame = 0; frame < 5; ++frame) {
        KeyHit(kKeyEscape);
        glRectf(-1, -1, 1, 1);  // The driver's shader compiler allocates, which does not count.
        Flip();
    }
    EXPECT_EQ(allocations.count(), 0U);
}

}  // namespace
}  // namespace lumora::platform
