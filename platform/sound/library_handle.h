#pragma once

#include <memory>

namespace lumora::platform::sound {

template <auto kRelease>
struct Releaser {
    void operator()(auto* handle) const { kRelease(handle); }
};

/// Owns an object of a C library, and gives it back through that library's function.
template <typename T, auto kRelease>
using LibraryHandle = std::unique_ptr<T, Releaser<kRelease>>;

}  // namespace lumora::platform::sound
