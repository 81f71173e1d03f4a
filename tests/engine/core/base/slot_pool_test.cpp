#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/base/slot_pool.h"
#include "tests/support/allocated_bytes.h"

namespace lumora::engine {
namespace {

constexpr std::size_t kObjectSize = 40;

/// Takes `count` slots, each filled with a byte of its number.
std::vector<unsigned char*> TakeFilled(SlotPool& pool, int count) {
    std::vector<unsigned char*> slots;
    for (int i = 0; i < count; ++i) {
        slots.push_back(static_cast<unsigned char*>(pool.Take()));
        std::memset(slots.back(), i % 251, kObjectSize);
    }
    return slots;
}

TEST(SlotPool, GivesDistinctAlignedSlotsAcrossBlocksThatKeepWhatIsWritten) {
    SlotPool pool(kObjectSize);
    ASSERT_EQ(pool.slot_size(), 48u);
    constexpr int slots_count = 300;  // Some blocks of every size.
    const std::vector<unsigned char*> slots = TakeFilled(pool, slots_count);
    EXPECT_EQ(pool.live(), static_cast<std::size_t>(slots_count));
    EXPECT_GE(pool.capacity(), static_cast<std::size_t>(slots_count));
    EXPECT_LT(pool.capacity(), slots_count + SlotPool::kMostBlockSlots);

    std::vector<unsigned char*> sorted = slots;
    std::sort(sorted.begin(), sorted.end(), std::less<>());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(sorted[i]) % SlotPool::kAlignment, 0u);
        if (i > 0) {
            EXPECT_GE(sorted[i] - sorted[i - 1], 48) << "slots overlap";
        }
    }
    for (int i = 0; i < slots_count; ++i) {
        const std::vector<unsigned char> expected(kObjectSize, static_cast<unsigned char>(i % 251));
        EXPECT_EQ(std::memcmp(slots[i], expected.data(), kObjectSize), 0) << "slot " << i;
    }
    for (unsigned char* slot : slots) pool.Give(slot);
    EXPECT_EQ(pool.blocks(), 1u) << "only the spare stays";
}

TEST(SlotPool, HandsOutTheLatestFreedSlotOfTheBlockLatestGivenTo) {
    SlotPool pool(kObjectSize);
    const int first = static_cast<int>(SlotPool::kFirstBlockSlots);
    const std::vector<unsigned char*> slots = TakeFilled(pool, 3 * first);
    ASSERT_EQ(pool.blocks(), 2u);

    // Both blocks full; the first one given to serves first, its latest slot first.
    pool.Give(slots[3]);
    pool.Give(slots[1]);
    pool.Give(slots[first + 7]);
    pool.Give(slots[5]);
    EXPECT_EQ(pool.Take(), slots[5]);
    EXPECT_EQ(pool.Take(), slots[1]);
    EXPECT_EQ(pool.Take(), slots[3]);
    EXPECT_EQ(pool.Take(), slots[first + 7]);
    EXPECT_EQ(pool.blocks(), 2u) << "a freed slot was not reused";
    for (unsigned char* slot : slots) pool.Give(slot);
}

TEST(SlotPool, ReleasesABlockWhoseSlotsAreAllBackWhileOthersStayInUse) {
    SlotPool pool(kObjectSize);
    // Blocks of 8, 16 and 32 slots.
    constexpr int first = static_cast<int>(SlotPool::kFirstBlockSlots);
    const std::vector<unsigned char*> slots = TakeFilled(pool, 7 * first);
    ASSERT_EQ(pool.blocks(), 3u);

    // The first block emptied stays as the spare; the second goes back to the heap.
    for (int i = 0; i < 3 * first; ++i) pool.Give(slots[i]);
    EXPECT_EQ(pool.blocks(), 2u);
    EXPECT_EQ(pool.live(), static_cast<std::size_t>(4 * first));
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_DEATH(*reinterpret_cast<volatile unsigned char*>(slots[0]) = 1, "use-after-poison");
    EXPECT_DEATH(*reinterpret_cast<volatile unsigned char*>(slots[first]) = 1, "after-free");
#endif

    // The spare serves first, then a new block: no slot twice, none of a live one.
    const std::vector<unsigned char*> again =
        TakeFilled(pool, first + static_cast<int>(SlotPool::kMostBlockSlots));
    EXPECT_EQ(pool.blocks(), 3u);
    const std::set<unsigned char*> spare(slots.begin(), slots.begin() + first);
    EXPECT_EQ(std::set<unsigned char*>(again.begin(), again.begin() + first), spare);
    std::set<unsigned char*> distinct(again.begin(), again.end());
    distinct.insert(slots.end() - std::ptrdiff_t{4} * first, slots.end());
    EXPECT_EQ(distinct.size(), again.size() + 4 * SlotPool::kFirstBlockSlots);
    for (int i = 3 * first; i < 7 * first; ++i) {
        EXPECT_EQ(slots[i][0], i % 251) << "a live slot was overwritten";
    }
    for (unsigned char* slot : again) pool.Give(slot);
    for (int i = 3 * first; i < 7 * first; ++i) pool.Give(slots[i]);
    EXPECT_EQ(pool.blocks(), 1u);
}

TEST(SlotPool, GivesItsMemoryBackAfterABigRoundWhileOneSlotLives) {
    constexpr int kCount = 100'000;
    SlotPool pool(kObjectSize);
    void* const keeper = pool.Take();
    const std::size_t before = test::LiveHeapBytes();
    std::vector<void*> slots(kCount);
    for (void*& slot : slots) slot = pool.Take();
    EXPECT_GT(test::LiveHeapBytes(), before + kCount * kObjectSize);
    for (void* slot : slots) pool.Give(slot);
    slots = std::vector<void*>();
    EXPECT_LE(test::LiveHeapBytes(), before + 4 * SlotPool::kMostBlockSlots * pool.slot_size());
    EXPECT_EQ(pool.blocks(), 2u) << "the keeper's block and the spare";

    // Making and freeing one slot in a loop keeps the same memory.
    void* const first = pool.Take();
    pool.Give(first);
    for (int i = 0; i < 10; ++i) {
        void* const slot = pool.Take();
        EXPECT_EQ(slot, first);
        pool.Give(slot);
    }
    pool.Give(keeper);
}

}  // namespace
}  // namespace lumora::engine
