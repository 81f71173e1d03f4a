#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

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

constexpr std::size_t RoundUp(std::size_t size) {
    return (size + __STDCPP_DEFAULT_NEW_ALIGNMENT__ - 1) / __STDCPP_DEFAULT_NEW_ALIGNMENT__ *
           __STDCPP_DEFAULT_NEW_ALIGNMENT__;
}

/// The bytes of the address of a slot's block, kept in front of the slot.
inline constexpr std::size_t kAddressBytes = sizeof(std::uintptr_t);

}  // namespace slot_memory

/// Raw memory for objects of one size, cut from blocks of many slots, so that making and freeing
/// an object costs no call of the heap for most of them.
///
/// Each slot has the address of its block in front of it, and each block keeps its own free
/// slots: once they are all back, the block goes back to the heap, save one empty block kept as a
/// spare, so that making and freeing one object in a loop does not call the heap each time. Slots
/// come from the block most recently given a slot back, the latest freed first, while its memory
/// is still in the caches. The blocks grow from `kFirstBlockSlots` slots to `kMostBlockSlots`, so
/// that a kind with few objects holds little. Under the address sanitizer a free slot cannot be
/// read.
///
/// The pool must outlive the slots it hands out.
class SlotPool {
public:
    static constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static constexpr std::size_t kFirstBlockSlots = 8;
    static constexpr std::size_t kMostBlockSlots = 64;

    /// The bytes from one slot to the next for an object of `size` bytes, its block's address
    /// included.
    static constexpr std::size_t SlotSize(std::size_t size) {
        return slot_memory::RoundUp(std::max(size, sizeof(FreeSlot)) + slot_memory::kAddressBytes);
    }

    constexpr explicit SlotPool(std::size_t object_size) : slot_size_(SlotSize(object_size)) {}
    ~SlotPool() {
        if (spare_) Drop(spare_);
    }
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    std::size_t slot_size() const { return slot_size_; }
    /// The slots handed out and not yet given back.
    std::size_t live() const { return live_; }
    /// The blocks taken from the heap and not yet given back, the spare included.
    std::size_t blocks() const { return blocks_; }
    /// The slots of those blocks.
    std::size_t capacity() const { return capacity_; }

    /// A slot of `slot_size()` bytes, less its block's address, aligned for any object the heap
    /// could hold.
    void* Take() {
        Block* const block = open_ ? open_ : Open();
        ++live_;
        ++block->live;
        std::byte* slot;
        if (FreeSlot* const free = block->free) {
            slot = reinterpret_cast<std::byte*>(free);
            slot_memory::Open(slot, slot_size_ - slot_memory::kAddressBytes);
            block->free = free->next;
        } else {
            slot = Slots(block) + (block->slots - block->unused) * slot_size_;
            --block->unused;
            slot_memory::Open(slot - slot_memory::kAddressBytes, slot_size_);
            ::new (slot - slot_memory::kAddressBytes) Block*(block);
        }
        if (!block->free && block->unused == 0) Unlink(block);
        return slot;
    }

    /// Takes back a slot from `Take`, whose object has been destroyed.
    void Give(void* slot) {
        Block* const block = *std::launder(
            reinterpret_cast<Block**>(static_cast<std::byte*>(slot) - slot_memory::kAddressBytes));
        --live_;
        const bool was_full = !block->free && block->unused == 0;
        block->free = ::new (slot) FreeSlot{block->free};
        slot_memory::Close(slot, slot_size_ - slot_memory::kAddressBytes);
        if (--block->live == 0) return Retire(block);
        if (block != open_) {
            if (!was_full) Unlink(block);
            Push(block);
        }
    }

private:
    struct FreeSlot {
        FreeSlot* next;
    };

    /// The header at the start of a block. A block with a slot to hand out is on the open list.
    struct Block {
        FreeSlot* free = nullptr;  ///< The slots given back, the latest first.
        std::size_t slots = 0;
        std::size_t unused = 0;  ///< The slots at the end never handed out.
        std::size_t live = 0;
        Block* previous = nullptr;
        Block* next = nullptr;
    };

    /// From the start of a block to its first slot's object, past the block's address.
    static constexpr std::size_t kFirstSlot =
        slot_memory::RoundUp(sizeof(Block) + slot_memory::kAddressBytes);

    static std::byte* Slots(Block* block) {
        return reinterpret_cast<std::byte*>(block) + kFirstSlot;
    }

    static std::size_t BlockBytes(std::size_t slots, std::size_t slot_size) {
        return kFirstSlot - slot_memory::kAddressBytes + slots * slot_size;
    }

    /// The spare, or a new block, put on the open list.
    Block* Open() {
        Block* block = spare_;
        spare_ = nullptr;
        if (!block) {
            const std::size_t slots = next_block_slots_;
            next_block_slots_ = std::min(2 * slots, kMostBlockSlots);
            block = ::new (::operator new(BlockBytes(slots, slot_size_))) Block{};
            block->slots = slots;
            block->unused = slots;
            slot_memory::Close(Slots(block) - slot_memory::kAddressBytes, slots * slot_size_);
            ++blocks_;
            capacity_ += slots;
        }
        Push(block);
        return block;
    }

    /// Off the open list; the spare, its slots in the order they came back, if there is none,
    /// else back to the heap.
    void Retire(Block* block) {
        Unlink(block);
        if (!spare_) {
            spare_ = block;
            return;
        }
        Drop(block);
    }

    void Drop(Block* block) {
        const std::size_t slots = block->slots;
        slot_memory::Open(Slots(block) - slot_memory::kAddressBytes, slots * slot_size_);
        block->~Block();
        ::operator delete(block);
        --blocks_;
        capacity_ -= slots;
    }

    void Push(Block* block) {
        block->previous = nullptr;
        block->next = open_;
        if (open_) open_->previous = block;
        open_ = block;
    }

    void Unlink(Block* block) {
        if (block->previous) block->previous->next = block->next;
        if (block->next) block->next->previous = block->previous;
        if (open_ == block) open_ = block->next;
        block->previous = nullptr;
        block->next = nullptr;
    }

    std::size_t slot_size_;
    std::size_t next_block_slots_ = kFirstBlockSlots;
    Block* open_ = nullptr;  ///< The blocks with slots to hand out, the latest given to first.
    Block* spare_ = nullptr;
    std::size_t live_ = 0;
    std::size_t blocks_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace lumora::engine
