#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/commands/binding/handle.h"
#include "engine/commands/binding/member.h"
#include "engine/commands/binding/object_field.h"
#include "engine/commands/entries/data/statics.h"

namespace lumora {

/// Any list of wrappers. Operations that take one tell by its identity which is meant.
class WrapperList {
public:
    constexpr WrapperList() = default;
    WrapperList(const WrapperList&) = delete;

    bool Is(const WrapperList& other) const { return this == &other; }
};

/// Walks over a snapshot, passing by the wrappers that are released meanwhile.
template <class T>
class ListWalk {
public:
    explicit ListWalk(std::vector<std::shared_ptr<T>> wrappers) : wrappers_(std::move(wrappers)) {}

    const std::shared_ptr<T>& operator*() const { return wrappers_[index_]; }
    bool operator==(std::default_sentinel_t) const { return index_ == wrappers_.size(); }

    void operator++() {
        ++index_;
        while (index_ < wrappers_.size() && !wrappers_[index_]->instance) ++index_;
    }

private:
    std::vector<std::shared_ptr<T>> wrappers_;
    std::size_t index_ = 0;
};

/// The wrappers of an engine list's elements, in engine order. It stores nothing: every read is one
/// pass of `Self::Snapshot()` over the engine's list. So it is always in step, costs nothing while
/// objects come and go, and may be walked while they do.
template <class Self, class T>
class MirrorList : public WrapperList {
public:
    using Wrappers = std::vector<std::shared_ptr<T>>;

    ListWalk<T> begin() const { return ListWalk<T>(Read()); }
    std::default_sentinel_t end() const { return {}; }

    int size() const { return static_cast<int>(Read().size()); }
    bool empty() const { return size() == 0; }

    bool Contains(Handle<T> wanted) const {
        const Wrappers wrappers = Read();
        return std::any_of(wrappers.begin(), wrappers.end(),
                           [&](const auto& wrapper) { return wrapper.get() == wanted.get(); });
    }

protected:
    /// Calls `next(int* cursor)` for each of the `count` engine elements.
    template <Unwrapped kUnwrapped>
    static Wrappers Collect(int count, const auto& next) {
        Wrappers wrappers;
        wrappers.reserve(count);
        for (int cursor = 0; cursor < count;) {
            auto wrapper = WrapperFor<T, kUnwrapped>(next(&cursor));
            if (wrapper) wrappers.push_back(std::move(wrapper));
        }
        return wrappers;
    }

private:
    Wrappers Read() const { return static_cast<const Self&>(*this).Snapshot(); }
};

/// Mirrors one of the engine's registries.
template <class T, auto kItemEntry, int kClass, int kId>
class StaticList : public MirrorList<StaticList<T, kItemEntry, kClass, kId>, T> {
public:
    static constexpr int kListId = kId;

    /// Counts unwrapped elements too.
    int EngineCount() const { return ListCountEntry(kClass, kId); }

    std::vector<std::shared_ptr<T>> Snapshot() const {
        return this->template Collect<Unwrapped::kSkip>(
            EngineCount(), [](int* cursor) { return kItemEntry(kClass, kId, cursor, nullptr); });
    }
};

/// Mirrors a list inside a wrapper's object; empty once the wrapper is released.
template <class T, auto kCountEntry, auto kItemEntry, int kId,
          Unwrapped kUnwrapped = Unwrapped::kSkip>
class MemberList : public MirrorList<MemberList<T, kCountEntry, kItemEntry, kId, kUnwrapped>, T> {
public:
    static constexpr int kListId = kId;

    explicit MemberList(const HolderOf<kCountEntry>* holder) : holder_(holder) {}

    /// Counts unwrapped elements too.
    int EngineCount() const { return kCountEntry(holder_->instance, kId); }

    std::vector<std::shared_ptr<T>> Snapshot() const {
        return this->template Collect<kUnwrapped>(EngineCount(), [this](int* cursor) {
            return kItemEntry(holder_->instance, kId, cursor, nullptr);
        });
    }

private:
    const HolderOf<kCountEntry>* const holder_;
};

/// Reads as the number of engine elements that a list has taken in, which is always all of them.
template <class List>
class ListCursor {
public:
    constexpr explicit ListCursor(const List& list) : list_(&list) {}

    operator int() const { return list_->EngineCount(); }

private:
    const List* list_;
};

}  // namespace lumora
