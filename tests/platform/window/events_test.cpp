#include "platform/input/events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "platform/input/timer.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/wait_until.h"

namespace lumora::platform {
namespace {

constexpr int kCapacity = kEventQueueCapacity;

Event KeyEvent(int key) { return {.id = EventId::kKeyDown, .key = key}; }

class Events : public testing::Test {
protected:
    Events() { static_cast<void>(DrainEvents()); }
};

TEST_F(Events, FullQueueKeepsItsOrderAndStillTakesARequestToQuit) {
    for (int key = 0; key < kCapacity; ++key) ASSERT_TRUE(PostEvent(KeyEvent(key)));
    EXPECT_FALSE(PostEvent(KeyEvent(kCapacity)));
    RequestTerminate();

    for (int key = 0; key < kCapacity - 1; ++key) ASSERT_EQ(WaitEvent(), KeyEvent(key));
    EXPECT_EQ(WaitEvent().id, EventId::kAppTerminate);
    EXPECT_FALSE(PollEvent());
    EXPECT_TRUE(AppTerminate());
    EXPECT_FALSE(AppTerminate());
}

TEST_F(Events, DrainingEmptiesTheQueueAndTellsOfAQuit) {
    PostEvent(KeyEvent(1));
    EXPECT_FALSE(DrainEvents());

    PostEvent({.id = EventId::kWindowClose});
    PostEvent(KeyEvent(1));
    EXPECT_TRUE(DrainEvents());
    EXPECT_FALSE(PollEvent());
}

TEST_F(Events, OneTickWaitsHoweverManyHavePassed) {
    const Timer timer(1000);
    ASSERT_TRUE(test::WaitUntil([&] {
        PollSystem();
        return timer.ticks() > 50;
    }));
    PostEvent(KeyEvent(1));

    EXPECT_EQ(PollEvent(), (Event{.id = EventId::kTimerTick, .source = &timer}));
    EXPECT_EQ(PollEvent(), KeyEvent(1));
}

TEST_F(Events, TickCountFollowsTheClock) {
    using Clock = std::chrono::steady_clock;
    using Periods = std::chrono::duration<std::int64_t, std::ratio<1, 600>>;
    const auto before_start = Clock::now();
    const Timer timer(Periods::period::den);
    const auto after_start = Clock::now();
    Delay(100);

    const auto at_least = std::chrono::floor<Periods>(Clock::now() - after_start).count();
    const std::int64_t ticks = timer.ticks();
    EXPECT_GE(ticks, at_least);
    EXPECT_LE(ticks, std::chrono::ceil<Periods>(Clock::now() - before_start).count());
}

TEST_F(Events, TimerNeedsARateAndTakesItsTickWithIt) {
    EXPECT_THROW(Timer(0), std::invalid_argument);
    {
        const Timer timer(1000);
        Delay(5);
        PollSystem();
        ASSERT_TRUE(IsEventQueued({.id = EventId::kTimerTick, .source = &timer}));
    }
    EXPECT_FALSE(PollEvent());
}

TEST_F(Events, WaitingSleepsAndAllocatesNothing) {
    constexpr int kHertz = 60;
    const Timer timer(kHertz);
    WaitEvent();

    const std::clock_t processor_time = std::clock();
    const test::AllocationCounter allocations;
    while (timer.ticks() < kHertz / 2) WaitEvent();
    EXPECT_EQ(allocations.count(), 0U);
    EXPECT_LT(std::clock() - processor_time, CLOCKS_PER_SEC / 10);
}

}  // namespace
}  // namespace lumora::platform
