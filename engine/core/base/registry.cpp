#include "engine/core/base/registry.h"

#include <cstdlib>
#include <utility>

namespace lumora::engine {

RegistryBase::~RegistryBase() {
    Clear();
    for (Walk* walk = walks_; walk; walk = walk->outer_) walk->registry_ = nullptr;
}

void RegistryBase::Clear() {
    while (!empty()) RemoveAll(*ItemOf(last_));
}

void RegistryBase::RemoveEverywhere(Object& item) {
    while (item.first_place_.registry) Vacate(item.first_place_);
}

int RegistryBase::NodeAt(int index) const {
    if (index < 0 || index >= size_) return kNoNode;
    const Cursor nearer_end = index < size_ / 2 ? Cursor{0, first_} : Cursor{size_ - 1, last_};
    if (std::abs(nearer_end.index - index) <= std::abs(cursor_.index - index)) cursor_ = nearer_end;
    for (; cursor_.index < index; ++cursor_.index) cursor_.node = After(cursor_.node);
    for (; cursor_.index > index; --cursor_.index) cursor_.node = Before(cursor_.node);
    return cursor_.node;
}

bool RegistryBase::Holds(const Object& item) const {
    for (Object::Place place = item.first_place_; place.registry; place = NextPlace(place)) {
        if (place.registry == this) return true;
    }
    return false;
}

void RegistryBase::InsertAfter(int previous, Object& item) {
    int node = first_unused_;
    if (node == kNoNode) {
        node = static_cast<int>(nodes_.size());
        nodes_.emplace_back();
    } else {
        first_unused_ = nodes_[node].next;
    }
    nodes_[node].item = &item;
    nodes_[node].serial = ++insertions_;
    nodes_[node].next_place = std::exchange(item.first_place_, {this, node});
    Link(previous, node);
}

void RegistryBase::MoveAfter(int previous, int node) {
    Unlink(node);
    Link(previous, node);
}

void RegistryBase::RemoveAll(Object& item) {
    for (Object::Place* place = &item.first_place_; place->registry;) {
        if (place->registry == this) {
            Vacate(*place);
        } else {
            place = &NextPlace(*place);
        }
    }
}

Object::Place& RegistryBase::NextPlace(const Object::Place& place) {
    return place.registry->nodes_[place.node].next_place;
}

/// Removes the entry that `place` names, and lets `place` name the object's next one.
void RegistryBase::Vacate(Object::Place& place) {
    const auto [registry, node] = std::exchange(place, NextPlace(place));
    registry->Unlink(node);
    registry->nodes_[node].next = std::exchange(registry->first_unused_, node);
}

void RegistryBase::Link(int previous, int node) {
    const int next = After(previous);
    nodes_[node].previous = previous;
    nodes_[node].next = next;
    (previous == kNoNode ? first_ : nodes_[previous].next) = node;
    (next == kNoNode ? last_ : nodes_[next].previous) = node;
    if (next != kNoNode) cursor_ = {};
    ++size_;
    ++revision_;
}

void RegistryBase::Unlink(int node) {
    const int previous = nodes_[node].previous;
    const int next = nodes_[node].next;
    (previous == kNoNode ? first_ : nodes_[previous].next) = next;
    (next == kNoNode ? last_ : nodes_[next].previous) = previous;

    // Whoever stands on the node steps back, so that the next step forward misses nothing.
    for (Walk* walk = walks_; walk; walk = walk->outer_) {
        if (walk->node_ == node) walk->node_ = previous;
    }
    cursor_ = cursor_.node == node ? Cursor{cursor_.index - 1, previous} : Cursor{};
    --size_;
    ++revision_;
}

}  // namespace lumora::engine
