#include "engine/loaders/formats/directx/x_templates.h"

#include <algorithm>
#include <utility>

#include "platform/io/letter_case.h"

namespace lumora::formats {
namespace {

constexpr Delimiters kSeparators(",;");
constexpr Delimiters kWordEnds(",;{}\"<#/");

/// Steps over separators, comments and identifiers in angle brackets.
void SkipToToken(TextTokenizer& text) {
    for (;;) {
        text.Skip(kSeparators);
        if (text.Peek() == '#' || text.Rest().starts_with("//")) {
            text.ReadLine();
        } else if (text.Accept('<')) {
            text.ReadUntil('>');
        } else if (!text.Accept('/')) {
            return;
        }
    }
}

/// Whether a word stands for a number. Exporters print those that are not finite as words.
bool IsNumber(std::string_view word) {
    constexpr std::string_view kNumberStarts = "0123456789+-.";
    return kNumberStarts.find(word.front()) != std::string_view::npos ||
           platform::SameIgnoringCase(word, "nan") || platform::SameIgnoringCase(word, "inf");
}

/// Files a word under `block` when it is data, or under `next` when it heads a nested block.
void AddWord(std::string_view word, XTemplate& block, XTemplate& next) {
    if (!next.type.empty()) {
        if (next.name.empty()) next.name = word;
    } else if (block.IsReference()) {
        if (block.name.empty()) block.name = word;
    } else if (IsNumber(word)) {
        block.numbers.push_back(TextTokenizer(word).ReadNumber());
    } else {
        next.type = word;
    }
}

/// Reads the body of `block`, up to its closing brace. False when it nests too deep.
bool ParseBody(TextTokenizer& text, XTemplate& block, int depth) {
    if (depth > kMaxXNesting) return false;
    XTemplate next;
    for (SkipToToken(text); !text.AtEnd(); SkipToToken(text)) {
        if (text.Accept('}')) {
            if (depth > 0) break;
        } else if (text.Accept('{')) {
            if (!ParseBody(text, next, depth + 1)) return false;
            if (!next.Is("template")) block.children.push_back(std::move(next));
            next = {};
        } else if (text.Accept('"')) {
            const std::string_view quoted = text.ReadUntil('"');
            if (block.text.empty()) block.text = quoted;
        } else {
            AddWord(text.ReadWord(kWordEnds), block, next);
        }
    }
    return true;
}

}  // namespace

std::optional<XTemplate> XParseTemplates(TextTokenizer text) {
    XTemplate root;
    root.type = "root";
    if (!ParseBody(text, root, 0)) return std::nullopt;
    return root;
}

const XTemplate* XFindTemplate(const XTemplate& parent, std::string_view lower_case_type) {
    const auto found = std::ranges::find_if(
        parent.children, [&](const XTemplate& child) { return child.Is(lower_case_type); });
    return found == parent.children.end() ? nullptr : &*found;
}

}  // namespace lumora::formats
