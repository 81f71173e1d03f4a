#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Case in file names, extensions and keywords concerns the ASCII letters alone: every other byte,
// those of UTF-8 included, stays as it is and compares as it is.

namespace lumora::platform {
namespace letter_case {

constexpr char Small(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace letter_case

/// `text` with its ASCII capitals made small.
inline std::string LowerCaseAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), letter_case::Small);
    return lower;
}

/// Whether the two differ at most in the case of their ASCII letters.
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](char x, char y) { return letter_case::Small(x) == letter_case::Small(y); });
}

}  // namespace lumora::platform
