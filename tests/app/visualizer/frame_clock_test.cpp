#include "app/player/frame_clock.h"

#include <gtest/gtest.h>

#include "platform/input/events.h"
#include "tests/support/wait_until.h"

namespace kelvane {
namespace {

using namespace lumora::platform;

TEST(FrameClock, GivesOneFrameForAllThatGatheredButMissesNoRequestToEnd) {
    constexpr Event kKey{.id = EventId::kKeyDown, .key = 'A'};
    FrameClock clock(60);
    for (int count = 0; count < 100; ++count) PostEvent(kKey);
    EXPECT_TRUE(clock.WaitForFrame());
    EXPECT_FALSE(IsEventQueued(kKey));

    PostEvent(kKey);
    PostEvent({.id = EventId::kWindowClose});
    PostEvent(kKey);
    EXPECT_FALSE(clock.WaitForFrame());
}

TEST(FrameClock, CountsButPostsNothingBeforeTheFirstFrame) {
    FrameClock clock(500);
    ASSERT_TRUE(lumora::test::WaitUntil([&] { return clock.Seconds() > 0.01F; }));
    EXPECT_FALSE(PollEvent());
    EXPECT_TRUE(clock.WaitForFrame());
}

}  // namespace
}  // namespace kelvane
