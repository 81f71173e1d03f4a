#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/base/object.h"

namespace lumora::engine {

/// A pointer to an `Object` that owns nothing and reads null once the object is gone.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) { *this = target; }

    Ref& operator=(T* target) {
        if (!target) {
            anchor_.reset();
        } else if (target != get()) {
            anchor_ = static_cast<Object*>(target)->Anchor();
        }
        return *this;
    }

    T* get() const { return anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
    /// Where `get` looks; only for prefetching in loops over many references.
    const void* Cell() const { return anchor_.get(); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    std::shared_ptr<Object*> anchor_;
};

}  // namespace lumora::engine
