#pragma once

#include <cstddef>
#include <memory>

#include "engine/commands/binding/immortal.h"
#include "engine/core/base/slot_pool.h"

namespace lumora {

/// Gives the memory of wrappers of one type, together with their counts, from a slot pool that
/// outlives every other static: a scene of many entities then costs no call of the heap for each
/// wrapper, and a wrapper in a caller's global may still end last.
template <class T>
class WrapperAllocator {
public:
    using value_type = T;

    WrapperAllocator() = default;
    template <class Other>
    explicit(false) WrapperAllocator(const WrapperAllocator<Other>&) {}

    T* allocate(std::size_t count) {
        return count == 1 ? static_cast<T*>(Pool().Take()) : std::allocator<T>().allocate(count);
    }
    void deallocate(T* memory, std::size_t count) {
        if (count == 1) return Pool().Give(memory);
        std::allocator<T>().deallocate(memory, count);
    }

    template <class Other>
    bool operator==(const WrapperAllocator<Other>&) const {
        return true;
    }

private:
    static_assert(alignof(T) <= engine::SlotPool::kAlignment, "a slot cannot hold this alignment");

    static engine::SlotPool& Pool() {
        static Immortal<engine::SlotPool> pool(sizeof(T));
        return pool.value;
    }
};

/// A new wrapper of type `T`, held as callers hold it.
template <class T>
std::shared_ptr<T> MakeWrapper() {
    return std::allocate_shared<T>(WrapperAllocator<T>());
}

}  // namespace lumora
