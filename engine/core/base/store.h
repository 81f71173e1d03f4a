#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/base/callout.h"
#include "engine/core/base/object.h"

namespace lumora::engine {

/// The owner of all objects of one kind, from their creation to their free command or the end
/// of the program. It keeps no order; that is what a `Registry` is for.
template <class T>
class Store {
public:
    constexpr Store() = default;
    ~Store() { Clear(); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    template <std::derived_from<T> Made = T, class... Arguments>
    Made* Make(Arguments&&... arguments) {
        return Adopt(std::make_unique<Made>(std::forward<Arguments>(arguments)...));
    }

    template <std::derived_from<T> Made>
    Made* Adopt(std::unique_ptr<Made> object) {
        Made* const adopted = object.get();
        adopted->store_slot_ = size();
        objects_.push_back(std::move(object));
        return adopted;
    }

    /// False for an object that lives elsewhere, such as the brush inside an entity.
    bool Owns(const T& object) const {
        const int slot = object.store_slot_;
        return slot >= 0 && slot < size() && objects_[slot].get() == &object;
    }

    /// Destroys the object if this store owns it. Its destructor may free further objects.
    /// Inside caller's code the object only leaves its lists, and dies later (`Callout`).
    void Free(T& object) {
        if (!Owns(object)) return;
        if (Callout::Inside()) return Callout::FreeLater(*this, object);
        const int slot = object.store_slot_;
        objects_.back()->store_slot_ = slot;
        std::swap(objects_[slot], objects_.back());
        const std::unique_ptr<T> doomed = std::move(objects_.back());
        objects_.pop_back();
    }

    void Clear() {
        if (Callout::Inside()) {
            for (const std::unique_ptr<T>& object : objects_) Free(*object);
            return;
        }
        while (!objects_.empty()) Free(*objects_.back());
    }

    int size() const { return static_cast<int>(objects_.size()); }

private:
    std::vector<std::unique_ptr<T>> objects_;
};

}  // namespace lumora::engine
