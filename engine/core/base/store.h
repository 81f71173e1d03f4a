#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/base/callout.h"
#include "engine/core/base/object.h"
#include "engine/core/base/slot_pool.h"

namespace lumora::engine {

/// The owner of all objects of one kind, from their creation to their free command or the end
/// of the program. It keeps no order; that is what a `Registry` is for.
///
/// Objects live in slots of a `SlotPool`, one pool for each size of object that the store has
/// made, so that making and freeing them seldom calls the heap.
template <class T>
class Store {
public:
    constexpr Store() = default;
    ~Store() { Clear(); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    template <std::derived_from<T> Made = T, class... Arguments>
    Made* Make(Arguments&&... arguments) {
        static_assert(alignof(Made) <= SlotPool::kAlignment, "a slot cannot hold this alignment");
        SlotPool& pool = PoolFor(sizeof(Made));
        void* const slot = pool.Take();
        Made* made = nullptr;
        try {
            made = ::new (slot) Made(std::forward<Arguments>(arguments)...);
        } catch (...) {
            pool.Give(slot);
            throw;
        }
        made->store_slot_ = size();
        objects_.push_back({made, slot, &pool});
        return made;
    }

    /// False for an object that lives elsewhere, such as the brush inside an entity.
    bool Owns(const T& object) const {
        const int slot = object.store_slot_;
        return slot >= 0 && slot < size() && objects_[slot].object == &object;
    }

    /// Destroys the object if this store owns it. Its destructor may free further objects.
    /// Inside caller's code the object only leaves its lists, and dies later (`Callout`).
    void Free(T& object) {
        if (!Owns(object)) return;
        if (Callout::Inside()) return Callout::FreeLater(*this, object);
        const int slot = object.store_slot_;
        objects_.back().object->store_slot_ = slot;
        std::swap(objects_[slot], objects_.back());
        const Entry doomed = objects_.back();
        objects_.pop_back();
        doomed.object->~T();
        doomed.pool->Give(doomed.slot);
    }

    void Clear() {
        if (Callout::Inside()) {
            for (const Entry& entry : objects_) Free(*entry.object);
            return;
        }
        while (!objects_.empty()) Free(*objects_.back().object);
    }

    int size() const { return static_cast<int>(objects_.size()); }

private:
    struct Entry {
        T* object;
        void* slot;  ///< Where the object begins, which need not be where its `T` part does.
        SlotPool* pool;
    };

    SlotPool& PoolFor(std::size_t object_size) {
        const std::size_t slot_size = SlotPool::SlotSize(object_size);
        for (const auto& pool : pools_) {
            if (pool->slot_size() == slot_size) return *pool;
        }
        return *pools_.emplace_back(std::make_unique<SlotPool>(object_size));
    }

    std::vector<Entry> objects_;
    std::vector<std::unique_ptr<SlotPool>> pools_;
};

}  // namespace lumora::engine
