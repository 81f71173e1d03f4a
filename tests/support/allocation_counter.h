#pragma once

#include <cstddef>

namespace lumora::test {

/// Counts the calls of `operator new` that our own code makes on this thread while it lives, also
/// those through the standard library. Allocations inside other libraries, such as the graphics
/// driver's shader compiler, are left out. Works under the sanitizers; counters may nest.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t count() const;
    /// The bytes of the largest of those calls.
    std::size_t largest() const;

private:
    std::size_t start_;
    std::size_t largest_before_;  ///< Of the counter that this one nests in.
};

/// The allocations that `action` makes.
template <typename Action>
std::size_t CountAllocations(Action&& action) {
    const AllocationCounter counter;
    action();
    return counter.count();
}

}  // namespace lumora::test
