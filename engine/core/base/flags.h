#pragma once

#include <type_traits>

namespace lumora::engine {

/// Callers pass flags and modes as integers; inside the engine they have names.
template <class Name>
concept NamedNumber = std::is_enum_v<Name>;

/// The integer that stands for all the given flags together, or for one mode.
template <NamedNumber Name, class... More>
constexpr int Bits(Name name, More... more) {
    return (static_cast<int>(name) | ... | static_cast<int>(more));
}

template <NamedNumber Flag>
constexpr bool Has(int bits, Flag flag) {
    return (bits & Bits(flag)) != 0;
}

template <NamedNumber Mode>
constexpr bool Is(int number, Mode mode) {
    return number == Bits(mode);
}

}  // namespace lumora::engine
