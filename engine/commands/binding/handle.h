#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/commands/binding/immortal.h"
#include "engine/commands/binding/life_log.h"

namespace lumora {

/// The wrapper that stands in for null. It has no `instance`, so it acts as a released one does.
template <class T>
T& Inert() {
    static T* const inert = [] {
        const int log_new = std::exchange(LifeLogSwitches::Log_New, 0);
        static Immortal<T> storage;
        LifeLogSwitches::Log_New = log_new;
        return &storage.value;
    }();
    return *inert;
}

/// How a wrapper is passed to a command. It is made from any fitting `std::shared_ptr`, wrapper
/// field or `nullptr`, and owns nothing, so it is only ever a parameter.
///
/// `->` is always safe: on null it reaches a wrapper that does nothing and yields 0 or null.
template <class T>
class Handle {
public:
    Handle(std::nullptr_t = nullptr) {}
    Handle(T* wrapper) : wrapper_(wrapper) {}

    template <std::derived_from<T> Given>
    Handle(const std::shared_ptr<Given>& wrapper) : wrapper_(wrapper.get()) {}

    template <std::derived_from<T> Given>
    Handle(Handle<Given> other) : wrapper_(other.get()) {}

    /// `pin` is a temporary of the caller's, which keeps the wrapper through the whole command.
    template <class Field>
    requires std::derived_from<typename Field::Target, T> Handle(const Field& field,
                                                                 std::shared_ptr<T>&& pin = {})
        : wrapper_((pin = field.get()).get()) {}

    T* get() const { return wrapper_; }
    T* operator->() const { return wrapper_ ? wrapper_ : &Inert<T>(); }

    /// True for a live wrapper.
    explicit operator bool() const { return wrapper_ && wrapper_->instance; }
    /// Where null has a meaning (no parent, world space), a released wrapper must not pass for it.
    bool released() const { return wrapper_ && !wrapper_->instance; }

private:
    T* wrapper_ = nullptr;
};

}  // namespace lumora
