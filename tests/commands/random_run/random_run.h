#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

#include "engine/commands/commands.h"

namespace lumora::test {

/// The dice and the wrappers of one run of random commands.
class RandomRun {
public:
    explicit RandomRun(unsigned seed) : dice_(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution(low, high)(dice_); }
    bool OneIn(int times) { return Int(1, times) == 1; }
    /// A flag, mode or index: valid more often than not.
    int Small() { return OneIn(4) ? Int(-2, 12) : Int(0, 2); }
    /// Now and then exactly 0.
    float Float(float limit = 10) {
        return OneIn(12) ? 0 : std::uniform_real_distribution(-limit, limit)(dice_);
    }

    /// Puts a result among those that later moves pick from.
    void Keep(std::shared_ptr<Wrapper> wrapper);

    /// Mostly a live wrapper, else a released one or null.
    template <class T = TEntity>
    std::shared_ptr<T> Pick() {
        const bool live = !OneIn(6);
        std::vector<std::shared_ptr<T>> fitting;
        for (const auto& kept : kept_) {
            const auto wrapper = std::dynamic_pointer_cast<T>(kept);
            if (wrapper && (wrapper->instance != nullptr) == live) fitting.push_back(wrapper);
        }
        if (fitting.empty() || OneIn(12)) return nullptr;
        return fitting[Int(0, static_cast<int>(fitting.size()) - 1)];
    }

    /// Null half of the time.
    std::shared_ptr<TEntity> Parent() { return OneIn(2) ? nullptr : Pick(); }

    /// Copies double a subtree, so moves that copy ask first.
    static bool HasRoom();

    const std::vector<std::shared_ptr<Wrapper>>& kept() const { return kept_; }

private:
    std::mt19937 dice_;
    std::vector<std::shared_ptr<Wrapper>> kept_;
};

struct Move {
    const char* name;
    void (*play)(RandomRun&);
    int weight = 4;  ///< How often it is played, relative to the others.
};

/// One family's share of the run. Each `<family>_moves.cpp` has one at namespace scope.
struct MoveFamily {
    /// `check` runs after every step of the run, whichever family played it.
    MoveFamily(std::initializer_list<Move> moves, void (*check)(RandomRun&) = nullptr);
};

/// Expects `list` to hold exactly the wrappers of the engine list's wrapped elements, in order.
template <class List, class EngineList>
void ExpectMirrors(const List& list, const EngineList& elements) {
    std::vector<const void*> expected, actual;
    for (const auto& element : elements) {
        if (element && element->tag) expected.push_back(element->tag);
    }
    for (const auto& wrapper : list) actual.push_back(static_cast<Wrapper*>(wrapper.get()));
    EXPECT_EQ(actual, expected);
}

/// Expects the map of `T` to lead to each of its kept wrappers that lives.
template <class T>
void ExpectMapped(const RandomRun& run) {
    for (const auto& kept : run.kept()) {
        const auto wrapper = std::dynamic_pointer_cast<T>(kept);
        if (!wrapper) continue;
        EXPECT_EQ(T::GetObject(wrapper->instance), wrapper->instance ? wrapper : nullptr);
        EXPECT_TRUE(wrapper->instance || !wrapper->exists);
    }
}

}  // namespace lumora::test
