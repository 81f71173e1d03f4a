#include "platform/io/debug_log.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/captured_output.h"

namespace lumora::platform {
namespace {

TEST(DebugLogTest, IsHeardOnlyThroughAHook) {
    EXPECT_EQ(test::CaptureStdout([] { DebugLog("before"); }), "");
    EXPECT_EQ(test::CaptureStderr([] { DebugLog("before"); }), "");

    std::string heard;
    const DebugLogHook previous = SetDebugLogHook([&](std::string_view line) { heard += line; });
    DebugLog("during");
    SetDebugLogHook(previous);
    DebugLog("after");
    EXPECT_EQ(heard, "during");
}

}  // namespace
}  // namespace lumora::platform
