#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace lumora::engine {

namespace slot_memory {

/// Under the address sanitizer, makes a read or write of the bytes an error until `Open`.
inline void Close([[maybe_unused]] void* address, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(address, size);
#endif
}

inline void Open([[maybe_unused]] void* address, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(address, size);
#endif
}

}  // namespace slot_memory

/// Raw memory for objects of one size, cut from blocks of many slots, so that making and freeing
/// an object costs no call of the heap for most of them.
///
/// A freed slot is the first to be handed out again, while its memory is still in the caches.
/// The blocks grow from `kFirstBlockSlots` slots to `kMostBlockSlots`, so that a kind with few
/// objects holds little, and they are all given back once the last slot is: a pool holds memory
/// only while one of its objects lives. Under the address sanitizer a free slot cannot be read.
class SlotPool {
public:
    static constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static constexpr std::size_t kFirstBlockSlots = 8;
    static constexpr std::size_t kMostBlockSlots = 64;

    /// The slot size that an object of `size` bytes takes.
    static constexpr std::size_t SlotSize(std::size_t size) {
        return (std::max(size, sizeof(FreeSlot)) + kAlignment - 1) / kAlignment * kAlignment;
    }

    constexpr explicit SlotPool(std::size_t object_size) : slot_size_(SlotSize(object_size)) {}
    ~SlotPool() { Release(); }
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    std::size_t slot_size() const { return slot_size_; }
    /// The slots handed out and not yet given back.
    std::size_t live() const { return live_; }
    /// The slots in all blocks, handed out or not.
    std::size_t capacity() const { return capacity_; }

    /// A slot of `slot_size()` bytes, aligned for any object the heap could hold.
    void* Take() {
        ++live_;
        if (FreeSlot* const slot = free_) {
            slot_memory::Open(slot, slot_size_);
            free_ = slot->next;
            return slot;
        }
        if (unused_ == 0) Grow();
        const Block& newest = blocks_.back();
        std::byte* const slot = newest.memory.get() + (newest.slots - unused_) * slot_size_;
        --unused_;
        slot_memory::Open(slot, slot_size_);
        return slot;
    }

    /// Takes back a slot from `Take`, whose object has been destroyed.
    void Give(void* slot) {
        if (--live_ == 0) return Release();
        free_ = ::new (slot) FreeSlot{free_};
        slot_memory::Close(slot, slot_size_);
    }

private:
    struct FreeSlot {
        FreeSlot* next;
    };

    struct Block {
        std::unique_ptr<std::byte[]> memory;
        std::size_t slots;
    };

    void Grow() {
        const std::size_t slots = blocks_.empty()
                                      ? kFirstBlockSlots
                                      : std::min(2 * blocks_.back().slots, kMostBlockSlots);
        Block& block = blocks_.emplace_back(
            Block{std::make_unique_for_overwrite<std::byte[]>(slots * slot_size_), slots});
        slot_memory::Close(block.memory.get(), slots * slot_size_);
        unused_ = slots;
        capacity_ += slots;
    }

    void Release() {
        for (const Block& block : blocks_)
            slot_memory::Open(block.memory.get(), block.slots * slot_size_);
        blocks_.clear();
        free_ = nullptr;
        unused_ = 0;
        capacity_ = 0;
    }

    std::size_t slot_size_;
    std::vector<Block> blocks_;
    FreeSlot* free_ = nullptr;
    std::size_t unused_ = 0;  ///< The slots at the end of the newest block never handed out.
    std::size_t live_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace lumora::engine
