#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/core/base/object.h"

namespace lumora::engine {

/// What every `Registry<T>` does, whatever its element type.
///
/// The list is linked through one array of nodes, so it allocates only when it outgrows its
/// largest size so far. Each object knows its own nodes, which makes removal constant in time.
class RegistryBase {
public:
    constexpr RegistryBase() = default;
    ~RegistryBase();
    RegistryBase(const RegistryBase&) = delete;
    RegistryBase& operator=(const RegistryBase&) = delete;

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }

    /// Changes whenever the contents or their order do.
    std::uint64_t revision() const { return revision_; }

    void Clear();

    static void RemoveEverywhere(Object& item);

protected:
    static constexpr int kNoNode = -1;
    static constexpr std::uint64_t kEveryEntry = UINT64_MAX;

    /// Counts the entries ever made, so that the latest one is `insertions_`.
    std::uint64_t insertions() const { return insertions_; }

    /// A position that the registry keeps valid while the list changes under it.
    class Walk {
    public:
        /// With `newest` set, only the entries made up to that insertion are visited.
        explicit Walk(const RegistryBase& registry, std::uint64_t newest = kEveryEntry)
            : registry_(&registry),
              newest_(newest),
              node_(registry.first_),
              outer_(registry.walks_) {
// GCC 12 does not see that the destructor takes the address out again.
#pragma GCC diagnostic push
#if __GNUC__ >= 12
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
            registry.walks_ = this;
#pragma GCC diagnostic pop
            Skip();
        }
        ~Walk() {
            if (!registry_) return;
            Walk** link = &registry_->walks_;
            while (*link != this) link = &(*link)->outer_;
            *link = outer_;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        void operator++() {
            node_ = registry_ ? registry_->After(node_) : kNoNode;
            Skip();
        }
        bool operator==(std::default_sentinel_t) const { return node_ == kNoNode; }

    protected:
        Object* item() const { return registry_->ItemOf(node_); }

    private:
        friend class RegistryBase;

        /// Steps over the entries made after `newest_`.
        void Skip() {
            while (node_ != kNoNode && registry_->nodes_[node_].serial > newest_) {
                node_ = registry_->After(node_);
            }
        }

        const RegistryBase* registry_;  ///< Null once the registry is gone.
        std::uint64_t newest_;
        int node_;
        Walk* outer_;
    };

    /// `kNoNode` stands both before the first node and after the last.
    int After(int node) const { return node == kNoNode ? first_ : nodes_[node].next; }
    int Before(int node) const { return node == kNoNode ? last_ : nodes_[node].previous; }
    Object* ItemOf(int node) const { return node == kNoNode ? nullptr : nodes_[node].item; }

    int NodeAt(int index) const;
    bool Holds(const Object& item) const;
    void InsertAfter(int previous, Object& item);
    void MoveAfter(int previous, int node);
    void RemoveAll(Object& item);

private:
    struct Node {
        Object* item = nullptr;
        std::uint64_t serial = 0;  ///< Which insertion made the entry.
        int previous = kNoNode;
        int next = kNoNode;
        Object::Place next_place;  ///< The item's next entry, in this registry or another.
    };

    /// The position last asked for by number.
    struct Cursor {
        int index = -1;
        int node = kNoNode;
    };

    static Object::Place& NextPlace(const Object::Place& place);
    static void Vacate(Object::Place& place);

    void Link(int previous, int node);
    void Unlink(int node);

    std::vector<Node> nodes_;
    int first_ = kNoNode;
    int last_ = kNoNode;
    int first_unused_ = kNoNode;
    int size_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t insertions_ = 0;
    mutable Cursor cursor_;
    mutable Walk* walks_ = nullptr;
};

/// An ordered list of objects that it does not own; an object that dies leaves it by itself.
///
/// The list may be changed, and even destroyed, inside a range-based `for` over it: removed
/// entries are not visited, appended ones are.
template <class T>
class Registry : public RegistryBase {
public:
    class Iterator : public Walk {
    public:
        using Walk::Walk;
        T* operator*() const { return static_cast<T*>(item()); }
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// The entries present now, for a walk that runs a caller's code: like a walk over the list
    /// itself it skips those that are removed, but it also skips those added after it began, so
    /// that code which adds an entry at each step cannot keep it going.
    class Present {
    public:
        explicit Present(const Registry& registry)
            : registry_(registry), newest_(registry.insertions()) {}
        Iterator begin() const { return Iterator(registry_, newest_); }
        std::default_sentinel_t end() const { return {}; }

    private:
        const Registry& registry_;
        std::uint64_t newest_;
    };
    Present Snapshot() const { return Present(*this); }

    /// Null when the list is empty.
    T* front() const { return Get(After(kNoNode)); }
    T* back() const { return Get(Before(kNoNode)); }

    /// The entry at a 0-based index, or null. Costs the distance from the nearer end or from the
    /// index asked for last, so a loop over the indices is linear.
    T* at(int index) const { return Get(NodeAt(index)); }

    bool Contains(const T& item) const { return Holds(item); }

    /// The first entry that satisfies `matches(const T&)`, or null.
    template <class Predicate>
    T* FindIf(Predicate matches) const {
        for (T* item : *this) {
            if (matches(*item)) return item;
        }
        return nullptr;
    }

    /// An object may be listed more than once.
    void Append(T& item) { InsertAfter(Before(kNoNode), item); }

    void AppendOnce(T& item) {
        if (!Contains(item)) Append(item);
    }

    /// `index` runs from 0 to `size()`.
    void Insert(int index, T& item) { InsertAfter(NodeAt(index - 1), item); }

    /// Removes every entry of the object.
    void Remove(T& item) { RemoveAll(item); }

    /// A stable insertion sort by `precedes(const T&, const T&)`, for lists that are short or
    /// nearly sorted.
    template <class Compare>
    void Sort(Compare precedes) {
        for (int node = After(kNoNode); node != kNoNode;) {
            const int next = After(node);
            int previous = Before(node);
            while (previous != kNoNode && precedes(*Get(node), *Get(previous))) {
                previous = Before(previous);
            }
            if (previous != Before(node)) MoveAfter(previous, node);
            node = next;
        }
    }

private:
    T* Get(int node) const { return static_cast<T*>(ItemOf(node)); }
};

}  // namespace lumora::engine
