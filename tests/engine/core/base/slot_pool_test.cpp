#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/base/slot_pool.h"

namespace lumora::engine {
namespace {

constexpr std::size_t kObjectSize = 40;

TEST(SlotPool, GivesDistinctAlignedSlotsAcrossBlocksThatKeepWhatIsWritten) {
    SlotPool pool(kObjectSize);
    ASSERT_EQ(pool.slot_size(), 48u);
    constexpr int kSlots = 300;  // Some blocks of every size.
    std::vector<unsigned char*> slots;
    for (int i = 0; i < kSlots; ++i) {
        slots.push_back(static_cast<unsigned char*>(pool.Take()));
        std::memset(slots.back(), i % 251, kObjectSize);
    }
    EXPECT_EQ(pool.live(), static_cast<std::size_t>(kSlots));
    EXPECT_GE(pool.capacity(), static_cast<std::size_t>(kSlots));
    EXPECT_LT(pool.capacity(), kSlots + SlotPool::kMostBlockSlots);

    std::vector<unsigned char*> sorted = slots;
    std::sort(sorted.begin(), sorted.end(), std::less<>());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(sorted[i]) % SlotPool::kAlignment, 0u);
        if (i > 0) {
            EXPECT_GE(sorted[i] - sorted[i - 1], 48) << "slots overlap";
        }
    }
    for (int i = 0; i < kSlots; ++i) {
        const std::vector<unsigned char> expected(kObjectSize, static_cast<unsigned char>(i % 251));
        EXPECT_EQ(std::memcmp(slots[i], expected.data(), kObjectSize), 0) << "slot " << i;
    }
}

TEST(SlotPool, HandsOutTheLatestFreedSlotsFirstAndLetsGoOfItsBlocksWhenAllAreBack) {
    SlotPool pool(kObjectSize);
    std::vector<void*> slots;
    for (int i = 0; i < 100; ++i) slots.push_back(pool.Take());
    const std::size_t capacity = pool.capacity();

    pool.Give(slots[10]);
    pool.Give(slots[70]);
    EXPECT_EQ(pool.Take(), slots[70]);
    EXPECT_EQ(pool.Take(), slots[10]);
    EXPECT_EQ(pool.capacity(), capacity) << "a freed slot was not reused";

    for (void* slot : slots) pool.Give(slot);
    EXPECT_EQ(pool.live(), 0u);
    EXPECT_EQ(pool.capacity(), 0u);
    // And starts afresh.
    std::set<void*> fresh;
    for (int i = 0; i < 20; ++i) fresh.insert(pool.Take());
    EXPECT_EQ(fresh.size(), 20u);
    for (void* slot : fresh) pool.Give(slot);
}

}  // namespace
}  // namespace lumora::engine
