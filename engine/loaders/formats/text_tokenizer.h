#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/loaders/formats/byte_reader.h"

namespace lumora::formats {

/// A set of bytes that always includes the blank and the control characters.
class Delimiters {
public:
    constexpr explicit Delimiters(std::string_view further = {}) {
        for (int c = 0; c <= ' '; ++c) members_[c] = true;
        for (const char c : further) members_[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool Contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> members_{};
};

inline constexpr Delimiters kWhiteSpace;

/// A read position in a text, behind all the text formats. It allocates nothing: the views it
/// returns point into the text. At the end, every read yields an empty text or 0.
class TextTokenizer {
public:
    explicit TextTokenizer(std::string_view text)
        : next_(text.data()), end_(text.data() + text.size()) {}
    /// Reads the bytes of a file, without the UTF-8 byte order mark if they start with one.
    explicit TextTokenizer(ByteSpan bytes);

    bool AtEnd() const { return next_ == end_; }
    /// The next character, or 0 at the end.
    char Peek() const { return AtEnd() ? '\0' : *next_; }
    std::string_view Rest() const { return {next_, end_}; }

    /// Steps over `c` if it comes next.
    bool Accept(char c) {
        if (AtEnd() || *next_ != c) return false;
        ++next_;
        return true;
    }

    void Skip(const Delimiters& separators = kWhiteSpace) { next_ = Find(separators, false); }

    /// Reads up to the next delimiter, which stays unread.
    std::string_view ReadWord(const Delimiters& delimiters = kWhiteSpace) {
        const char* const start = next_;
        next_ = Find(delimiters, true);
        return {start, next_};
    }

    /// Reads up to the next `terminator` and steps over it.
    std::string_view ReadUntil(char terminator);
    /// Reads a line, without the white space at its ends.
    std::string_view ReadLine();

    /// Reads a decimal number with optional sign, fraction and exponent, whatever the locale.
    /// Gives 0 when there is none or when it is beyond a double.
    double ReadNumber();

    /// Reads a whole number with optional sign, limited to the range of an int; 0 without digits.
    int ReadInt() {
        constexpr std::int64_t kLimit = INT32_MAX;
        const bool negative = ReadSign();
        std::int64_t value = 0;
        // As in `Find`; face lines are mostly these digits.
        const char* next = next_;
        for (; next != end_ && IsDigit(*next); ++next) {
            value = value * 10 + (*next - '0');
            if (value > kLimit) value = kLimit;
        }
        next_ = next;
        return static_cast<int>(negative ? -value : value);
    }

    bool AtDigit() const { return !AtEnd() && IsDigit(*next_); }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    /// The first place from here whose byte is or is not in `set`, as `member` says; else the
    /// end. Loops walk a local position, which stays in a register.
    const char* Find(const Delimiters& set, bool member) const {
        const char* next = next_;
        while (next != end_ && set.Contains(*next) != member) ++next;
        return next;
    }
    /// Steps over a sign and tells whether it was a minus.
    bool ReadSign() {
        if (Accept('-')) return true;
        Accept('+');
        return false;
    }
    /// Appends the digits that come next to `value` and gives their count.
    std::int64_t AppendDigits(std::uint64_t& value);

    const char* next_;
    const char* end_;
};

/// The text without the blanks and control characters at its ends.
std::string_view Trimmed(std::string_view text);

}  // namespace lumora::formats
