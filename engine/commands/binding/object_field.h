#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/commands/binding/handle.h"
#include "engine/commands/binding/member.h"

namespace lumora {

/// What a field or list does about an engine object that has no wrapper yet.
enum class Unwrapped { kSkip, kWrap };

template <class T, Unwrapped kUnwrapped>
std::shared_ptr<T> WrapperFor(auto* object) {
    return kUnwrapped == Unwrapped::kWrap ? T::CreateObject(object) : T::GetObject(object);
}

/// Reads like a `std::shared_ptr<T>`, but asks `Self::get()` for the wrapper at every use.
/// As on a `Handle`, `->` is safe on null.
template <class Self, class T>
class ObjectField {
public:
    using Target = T;

    std::shared_ptr<T> operator->() const {
        const std::shared_ptr<T> wrapper = Get();
        return wrapper ? wrapper : std::shared_ptr<T>(wrapper, &Inert<T>());
    }

    template <class Base>
    requires std::derived_from<T, Base>
    operator std::shared_ptr<Base>() const { return Get(); }

    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    template <class Other>
    bool operator==(const std::shared_ptr<Other>& other) const {
        return Get() == other;
    }

private:
    std::shared_ptr<T> Get() const { return static_cast<const Self&>(*this).get(); }
};

/// An object that a wrapper's object holds or refers to:
/// `ObjectMember<TBrush, EntityBrushEntry, 19> brush{this};`.
template <class T, auto kEntry, int kId, Unwrapped kUnwrapped = Unwrapped::kWrap>
class ObjectMember : public ObjectField<ObjectMember<T, kEntry, kId, kUnwrapped>, T> {
public:
    explicit ObjectMember(HolderOf<kEntry>* holder) : holder_(holder) {}

    std::shared_ptr<T> get() const {
        std::shared_ptr<T> wrapper = WrapperFor<T, kUnwrapped>(address());
        if constexpr (requires { T::kEndsWithHolder; }) {
            if (wrapper) holder_->KeepPart(wrapper);
        }
        return wrapper;
    }

    /// The engine object, whether it has a wrapper or not; null for none.
    auto* address() const { return kEntry(holder_->instance, kId); }

private:
    HolderOf<kEntry>* const holder_;
};

/// An array of references, whose entry takes (object, id, slot). An empty slot gives null.
template <class T, auto kEntry, int kId>
class ObjectSlots {
public:
    explicit ObjectSlots(const HolderOf<kEntry>* holder) : holder_(holder) {}

    std::shared_ptr<T> operator[](int slot) const {
        return T::CreateObject(kEntry(holder_->instance, kId, slot));
    }

private:
    const HolderOf<kEntry>* const holder_;
};

/// An object that a static of an engine class refers to.
template <class T, auto kEntry, int kClass, int kId, Unwrapped kUnwrapped = Unwrapped::kWrap>
class StaticObject : public ObjectField<StaticObject<T, kEntry, kClass, kId, kUnwrapped>, T> {
public:
    std::shared_ptr<T> get() const { return WrapperFor<T, kUnwrapped>(kEntry(kClass, kId)); }
};

/// A wrapper that the command layer itself remembers. It reads null once that is released.
template <class T>
class Remembered : public ObjectField<Remembered<T>, T> {
public:
    void operator=(Handle<T> wrapper) { wrapper_ = T::GetObject(wrapper->instance); }

    std::shared_ptr<T> get() const {
        const std::shared_ptr<T> wrapper = wrapper_.lock();
        return wrapper && wrapper->instance ? wrapper : nullptr;
    }

private:
    std::weak_ptr<T> wrapper_;
};

}  // namespace lumora
