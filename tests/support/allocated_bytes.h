#pragma once

#include <cstddef>

namespace lumora::test {

/// The bytes that the heap has handed out and not yet got back, from whichever allocator the
/// program runs with, the sanitizers' included.
std::size_t LiveHeapBytes();

}  // namespace lumora::test
