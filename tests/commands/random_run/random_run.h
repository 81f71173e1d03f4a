#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/commands/commands.h"
#include "tests/support/temp_folder.h"

namespace lumora::test {

/// The dice and the wrappers of one run of random commands.
class RandomRun {
public:
    /// Writes the files that loads read.
    explicit RandomRun(unsigned seed);
    ~RandomRun();
    RandomRun(const RandomRun&) = delete;
    RandomRun& operator=(const RandomRun&) = delete;

    /// The run under way, for callbacks that the engine calls without a context; else null.
    static RandomRun* Current();

    int Int(int low, int high) { return std::uniform_int_distribution(low, high)(dice_); }
    bool OneIn(int times) { return Int(1, times) == 1; }
    /// A flag, mode or index: valid more often than not.
    int Small() { return OneIn(4) ? Int(-2, 12) : Int(0, 2); }
    /// Now and then exactly 0.
    float Float(float limit = 10) {
        return OneIn(12) ? 0 : std::uniform_real_distribution(-limit, limit)(dice_);
    }

    /// Now and then: a value that the engine must refuse, such as a size that no memory holds.
    bool Hostile(int times) { return OneIn(times); }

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

    /// What a caller's callback may do in the midst of the engine's work: free a wrapper of the
    /// run, make an entity, clear the world, or take a callback away.
    void Meddle();

    /// Copies double a subtree, so moves that copy ask first.
    static bool HasRoom();

    const std::vector<std::shared_ptr<Wrapper>>& kept() const { return kept_; }

    /// Written at the start of the run: the test models, and damaged copies of them.
    const std::string& AnyModel() { return Any(models_); }
    /// Images of every kind that textures load, and damaged copies of them.
    const std::string& AnyImage() { return Any(images_); }
    /// A file of the folder, whether or not it exists.
    std::string PathOf(std::string_view name) const { return folder_.PathOf(name); }
    /// Writes a file of the folder and gives its path.
    std::string Write(std::string_view name, std::string_view content) const {
        return folder_.Write(name, content);
    }

private:
    const std::string& Any(const std::vector<std::string>& files) {
        return files[Int(0, static_cast<int>(files.size()) - 1)];
    }
    /// Writes `name` and damaged copies of it; gives their paths.
    void WriteWithDamagedCopies(const std::string& name, std::span<const std::uint8_t> bytes,
                                std::vector<std::string>& paths);

    std::mt19937 dice_;
    TempFolder folder_;
    std::vector<std::string> models_, images_;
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
