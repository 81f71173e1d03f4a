#include "tests/support/allocated_bytes.h"

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define WITH_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WITH_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(WITH_ADDRESS_SANITIZER)
// The address sanitizer's own count, from its runtime.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace lumora::test {

std::size_t LiveHeapBytes() {
#if defined(WITH_ADDRESS_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks come straight from the system, and are counted apart.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace lumora::test
