#include "audio/tag_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#include "audio/vocabulary.h"

namespace lumora::audio {
namespace {

constexpr int kTrailBits = 6;
constexpr unsigned kTrailMask = 0x3F;
constexpr unsigned kTrailMark = 0x80;
constexpr unsigned kTwoByteMark = 0xC0;

/// The bytes of the character that `text` begins with; 0 if it is not well formed.
size_t Utf8Length(std::string_view text) {
    constexpr std::array<char32_t, 5> kSmallestByLength{0, 0, 0x80, 0x800, 0x10000};
    constexpr char32_t kFirstSurrogate = 0xD800;
    constexpr char32_t kLastSurrogate = 0xDFFF;
    constexpr char32_t kLargest = 0x10FFFF;

    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    if (length == 0) return 1;
    if (length == 1 || length >= kSmallestByLength.size() || length > text.size()) return 0;
    char32_t code = lead & 0xFF >> length;
    for (const unsigned char trail : text.substr(1, length - 1)) {
        if ((trail & ~kTrailMask) != kTrailMark) return 0;
        code = code << kTrailBits | (trail & kTrailMask);
    }
    const bool surrogate = code >= kFirstSurrogate && code <= kLastSurrogate;
    return code < kSmallestByLength[length] || code > kLargest || surrogate ? 0 : length;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const size_t length = Utf8Length(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string_view UpToZero(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

std::vector<std::string> ParseId3(std::string_view block) {
    // Identifier, title, artist, album, year and comment; the genre is the last byte.
    constexpr std::array<size_t, 6> kWidths{3, 30, 30, 30, 4, 30};
    std::vector<std::string> fields;
    for (const size_t width : kWidths) {
        fields.push_back(ToUtf8(UpToZero(block.substr(0, width))));
        block.remove_prefix(width);
    }
    fields.push_back(std::to_string(static_cast<unsigned char>(block.front())));
    return fields;
}

}  // namespace

std::string ToUtf8(std::string_view bytes) {
    if (IsUtf8(bytes)) return std::string(bytes);
    std::string text;
    for (const unsigned char byte : bytes) {
        if (byte < kTrailMark) {
            text += static_cast<char>(byte);
        } else {
            text += static_cast<char>(kTwoByteMark | byte >> kTrailBits);
            text += static_cast<char>(kTrailMark | (byte & kTrailMask));
        }
    }
    return text;
}

std::vector<std::string> ParseTag(int type, std::string_view raw) {
    if (type == kTagId3 && !raw.empty()) return ParseId3(raw);
    // A single text is a series of one.
    std::vector<std::string> texts;
    for (std::string_view text; !(text = UpToZero(raw)).empty();) {
        texts.push_back(ToUtf8(text));
        raw.remove_prefix(std::min(raw.size(), text.size() + 1));
    }
    return texts;
}

}  // namespace lumora::audio
