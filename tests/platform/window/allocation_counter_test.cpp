#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <latch>
#include <memory>
#include <string>
#include <thread>

namespace lumora::test {
namespace {

// Every "allocates nothing" test would pass if the counter were blind.
TEST(AllocationCounter, SeesThisThreadAndTheStandardLibrary) {
    std::unique_ptr<int[]> array;
    EXPECT_EQ(CountAllocations([&] { array = std::make_unique<int[]>(8); }), 1U);
    EXPECT_GT(CountAllocations([] { static_cast<void>(std::filesystem::current_path()); }), 0U);
    EXPECT_EQ(CountAllocations([] { std::string().append(100, 'x'); }), 1U);

    std::latch counting(1);
    std::string text;
    std::thread other([&] {
        counting.wait();
        text.resize(1000);
    });
    const AllocationCounter counter;
    counting.count_down();
    other.join();
    EXPECT_EQ(counter.count(), 0U);
}

}  // namespace
}  // namespace lumora::test
