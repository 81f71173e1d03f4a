#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/commands/commands.h"
#include "platform/io/debug_log.h"
#include "tests/support/gl_test.h"

namespace lumora::test {

/// For commands that draw nothing: no window. Leaves the world and its settings as new.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;
};

/// A small 3D display with a camera at the origin, under a white ambient light. Leaves the world
/// and its settings as new.
class CommandTest : public GlTest {
protected:
    explicit CommandTest(int width = kSize, int height = kSize);
    ~CommandTest() override;

    static Frame RenderFrame();
    /// Renders, and gives the pixel in the middle.
    static Color RenderMiddle();

    std::shared_ptr<TCamera> camera;
};

/// Collects the debug log for as long as it lives.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;

    std::vector<std::string> lines;

private:
    platform::DebugLogHook earlier_;
};

}  // namespace lumora::test
