#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <string>

#include "engine/commands/binding/wrapper.h"

namespace lumora {

/// What a data-access entry takes and gives, read from its signature.
template <class Entry>
struct EntryTraits;

template <class Given, class Taken, class... Rest>
struct EntryTraits<Given (*)(Taken, Rest...)> {
    using Result = Given;
    using Holder = WrapperOf<std::remove_pointer_t<Taken>>;
};

/// The wrapper base whose `instance` the entry takes.
template <auto kEntry>
using HolderOf = typename EntryTraits<decltype(kEntry)>::Holder;

/// Reads like a pointer to engine storage, but asks `Self::span()` for the storage at every use,
/// so it never goes stale. Where there is none, it reads 0 and writes go nowhere.
template <class Self, auto kEntry>
class MemberPointer {
public:
    using Value = typename EntryTraits<decltype(kEntry)>::Result::element_type;

    Value& operator*() const { return (*this)[0]; }

    Value& operator[](std::integral auto index) const {
        const std::span<Value> values = Values();
        const auto place = static_cast<std::size_t>(index);
        if (place < values.size()) return values[place];
        static Value nowhere;
        return nowhere = Value{};
    }

    int size() const { return static_cast<int>(Values().size()); }

    /// The bare address, or null; good until the engine moves or frees the storage (for a
    /// surface's vertices, until the next vertex is added). There is no silent conversion, so that
    /// keeping the address is a choice that shows.
    Value* get() const { return size() > 0 ? Values().data() : nullptr; }

private:
    std::span<Value> Values() const { return static_cast<const Self&>(*this).span(); }
};

/// A number or an array inside a wrapper's object: `Member<EntityFloatEntry, 6> px{this};`.
template <auto kEntry, int kId>
class Member : public MemberPointer<Member<kEntry, kId>, kEntry> {
public:
    explicit Member(const HolderOf<kEntry>* holder) : holder_(holder) {}

    /// The whole array at once, for loops; good for as long as `get()`.
    auto span() const { return kEntry(holder_->instance, kId); }

private:
    const HolderOf<kEntry>* const holder_;
};

/// A static of an engine class: `static constexpr StaticMember<StaticIntEntry, 21, 1> width{};`.
template <auto kEntry, int kClass, int kId>
class StaticMember : public MemberPointer<StaticMember<kEntry, kClass, kId>, kEntry> {
public:
    auto span() const { return kEntry(kClass, kId); }
};

/// A text inside a wrapper's object; empty once the wrapper is released.
template <auto kGetEntry, auto kSetEntry, int kId>
class TextMember {
public:
    explicit TextMember(const HolderOf<kGetEntry>* holder) : holder_(holder) {}

    /// Never null; good until the text changes.
    const char* c_str() const {
        const char* const text = kGetEntry(holder_->instance, kId);
        return text ? text : "";
    }
    std::string str() const { return c_str(); }
    operator const char*() const { return c_str(); }
    bool operator==(const char* text) const { return str() == text; }

    void operator=(const std::string& text) { kSetEntry(holder_->instance, kId, text); }

    bool BelongsTo(const Wrapper& wrapper) const { return holder_ == &wrapper; }

private:
    const HolderOf<kGetEntry>* const holder_;
};

}  // namespace lumora
