#include "engine/loaders/formats/text_tokenizer.h"

#include <charconv>
#include <cstdlib>

namespace lumora::formats {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// A double holds these powers, and whole numbers of this many digits, exactly. One multiplication
/// or division of the two is therefore correctly rounded.
constexpr std::array kExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::int64_t kExactDigits = 15;

}  // namespace

TextTokenizer::TextTokenizer(ByteSpan bytes) : TextTokenizer(AsText(bytes)) {
    if (Rest().starts_with(kByteOrderMark)) next_ += kByteOrderMark.size();
}

std::string_view TextTokenizer::ReadUntil(char terminator) {
    const std::string_view text = Rest().substr(0, Rest().find(terminator));
    next_ += text.size();
    Accept(terminator);
    return text;
}

std::string_view TextTokenizer::ReadLine() { return Trimmed(ReadUntil('\n')); }

std::int64_t TextTokenizer::AppendDigits(std::uint64_t& value) {
    const char* const start = next_;
    const char* next = next_;
    for (; next != end_ && IsDigit(*next); ++next)
        value = value * 10 + static_cast<unsigned>(*next - '0');
    next_ = next;
    return next_ - start;
}

double TextTokenizer::ReadNumber() {
    const bool negative = ReadSign();
    const char* const start = next_;
    std::uint64_t mantissa = 0;
    const std::int64_t whole_digits = AppendDigits(mantissa);
    const std::int64_t fraction_digits = Accept('.') ? AppendDigits(mantissa) : 0;
    if (whole_digits + fraction_digits == 0) return 0;
    const std::int64_t exponent = (Accept('e') || Accept('E') ? ReadInt() : 0) - fraction_digits;

    double value = 0;
    const auto power = static_cast<std::size_t>(std::abs(exponent));
    if (whole_digits + fraction_digits <= kExactDigits && power < kExactPowersOfTen.size()) {
        value = static_cast<double>(mantissa);
        value = exponent < 0 ? value / kExactPowersOfTen[power] : value * kExactPowersOfTen[power];
    } else {
        std::from_chars(start, next_, value);  // Leaves 0 when the number is out of range.
    }
    return negative ? -value : value;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && kWhiteSpace.Contains(text.front())) text.remove_prefix(1);
    while (!text.empty() && kWhiteSpace.Contains(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace lumora::formats
