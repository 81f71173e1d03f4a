#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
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
/// pass of `Self::Visit` over the engine's list. So it is always in step, costs nothing while
/// objects come and go, and may be walked while they do. Counting it and looking for a wrapper in
/// it copy nothing; a walk goes over a snapshot, which leaves out what is added meanwhile.
template <class Self, class T>
class MirrorList : public WrapperList {
public:
    using Wrappers = std::vector<std::shared_ptr<T>>;
    /// Given each wrapper in turn; the walk goes on while it gives true.
    using Visitor = std::function<bool(const std::shared_ptr<T>&)>;

    ListWalk<T> begin() const { return ListWalk<T>(Snapshot()); }
    std::default_sentinel_t end() const { return {}; }

    int size() const {
        int count = 0;
        Visit([&count](const std::shared_ptr<T>&) {
            ++count;
            return true;
        });
        return count;
    }
    bool empty() const {
        return Visit([](const std::shared_ptr<T>&) { return false; });
    }

    bool Contains(Handle<T> wanted) const {
        const T* const target = wanted.get();
        return !Visit(
            [target](const std::shared_ptr<T>& wrapper) { return wrapper.get() != target; });
    }

    Wrappers Snapshot() const {
        Wrappers wrappers;
        Visit([&wrappers](const std::shared_ptr<T>& wrapper) {
            wrappers.push_back(wrapper);
            return true;
        });
        return wrappers;
    }

protected:
    /// Calls `next(int* cursor)` for each of the `count` engine elements and `visit` for the
    /// wrapper of each, while it gives true. True when it went through to the end.
    template <Unwrapped kUnwrapped>
    static bool Walk(int count, const auto& next, const auto& visit) {
        for (int cursor = 0; cursor < count;) {
            const std::shared_ptr<T> wrapper = WrapperFor<T, kUnwrapped>(next(&cursor));
            if (wrapper && !visit(wrapper)) return false;
        }
        return true;
    }

private:
    bool Visit(const auto& visit) const { return static_cast<const Self&>(*this).Visit(visit); }
};

/// Mirrors one of the engine's registries.
template <class T, auto kItemEntry, int kClass, int kId>
class StaticList : public MirrorList<StaticList<T, kItemEntry, kClass, kId>, T> {
public:
    static constexpr int kListId = kId;

    /// Counts unwrapped elements too.
    int EngineCount() const { return ListCountEntry(kClass, kId); }

    bool Visit(const auto& visit) const {
        return this->template Walk<Unwrapped::kSkip>(
            EngineCount(), [](int* cursor) { return kItemEntry(kClass, kId, cursor, nullptr); },
            visit);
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

    bool Visit(const auto& visit) const {
        return this->template Walk<kUnwrapped>(
            EngineCount(),
            [this](int* cursor) { return kItemEntry(holder_->instance, kId, cursor, nullptr); },
            visit);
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
