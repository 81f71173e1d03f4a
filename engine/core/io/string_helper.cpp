#include "engine/core/io/string_helper.h"

#include <algorithm>
#include <cstddef>

#include "platform/io/letter_case.h"

namespace lumora::engine::StringHelper {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

}  // namespace

std::string Left(std::string_view text, int n) {
    return std::string(text.substr(0, std::max(n, 0)));
}

std::string Right(std::string_view text, int n) {
    if (n < 0 || n > Len(text)) return {};
    return std::string(text.substr(text.size() - n));
}

std::string Mid(std::string_view text, int start, int n) {
    const int offset = std::min(std::max(start, 1) - 1, Len(text));
    return std::string(text.substr(offset, n > 0 ? n : kNotFound));
}

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement) {
    std::string result(text);
    if (find.empty() || find == replacement) return result;
    // Searching inserted text again could go on for ever if each replacement made the text grow.
    const bool grows = replacement.size() > find.size();
    for (std::size_t at = result.find(find); at != kNotFound; at = result.find(find, at)) {
        result.replace(at, find.size(), replacement);
        // A new occurrence overlaps the replacement, so it cannot start much earlier.
        at = grows ? at + replacement.size() : at - std::min(at, find.size() - 1);
    }
    return result;
}

int Instr(std::string_view text, std::string_view find, int start) {
    const std::size_t at = start < 0 ? kNotFound : text.find(find, start);
    return at == kNotFound ? 0 : static_cast<int>(at) + 1;
}

bool HasEnding(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           platform::SameIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == kNotFound) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string Chr(int code) { return std::string(1, static_cast<char>(code)); }

int Asc(std::string_view text) { return text.empty() ? 0 : static_cast<signed char>(text.front()); }

int Len(std::string_view text) { return static_cast<int>(text.size()); }

std::string Field(std::string_view text, std::string_view delimiter, int n) {
    if (n < 1) return {};
    std::string enclosed(text);
    if (!enclosed.starts_with(delimiter)) enclosed.insert(0, delimiter);
    if (!enclosed.ends_with(delimiter)) enclosed += delimiter;

    std::size_t opening = 0;
    std::size_t closing = 0;
    for (int field = 0; field < n; ++field) {
        opening = closing;
        closing = enclosed.find(delimiter, opening + 1);
        if (closing == kNotFound) return {};
    }
    const std::size_t first = std::min(opening + delimiter.size(), closing);
    return enclosed.substr(first, closing - first);
}

std::vector<std::string> Split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    for (std::size_t at = text.find(delimiter); at != kNotFound; at = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace lumora::engine::StringHelper
