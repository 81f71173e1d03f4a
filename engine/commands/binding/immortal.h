#pragma once

#include <utility>

namespace lumora {

/// A static that is never destroyed, for what must outlive every other static: wrappers may sit in
/// a caller's globals, and those end in any order.
template <class T>
union Immortal {
    template <class... Arguments>
    explicit Immortal(Arguments&&... arguments) : value(std::forward<Arguments>(arguments)...) {}
    ~Immortal() {}

    T value;
};

}  // namespace lumora
