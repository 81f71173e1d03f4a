#include "platform/draw2d/text.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "platform/draw2d/painter.h"

namespace lumora::platform {
namespace {

constexpr int kLongestSequence = 4;
constexpr int kBitsPerContinuation = 6;
constexpr unsigned kContinuationBits = 0x3F;
constexpr unsigned kAsciiBits = 0x7F;

/// Takes the first character off `text`. A byte that starts no UTF-8 sequence stands for the
/// Latin-1 character of that number, as in the names found in older model files.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length < 2 || length > kLongestSequence || std::ssize(text) < length - 1) return lead;

    char32_t code = lead & (kAsciiBits >> length);
    for (const char next : text.substr(0, length - 1)) {
        const auto byte = static_cast<std::uint8_t>(next);
        if (std::countl_one(byte) != 1) return lead;
        code = code << kBitsPerContinuation | (byte & kContinuationBits);
    }
    text.remove_prefix(length - 1);
    return code;
}

std::shared_ptr<TImageFont>& ChosenFont() {
    static std::shared_ptr<TImageFont> font;
    return font;
}

void StampText(std::string_view text, Point position, TImageFont& font, const Pen& pen) {
    while (!text.empty()) {
        const TImageFont::Glyph& glyph = font.GlyphOf(TakeCharacter(text));
        if (glyph.region.texture) {
            Painter::Get().Stamp(glyph.region.texture, pen.blend,
                                 {pen.Scaled(position, glyph.from), pen.Scaled(position, glyph.to),
                                  pen.color, glyph.region.from, glyph.region.to});
        }
        position = pen.Scaled(position, {static_cast<float>(glyph.advance), 0});
    }
}

}  // namespace

void SetImageFont(std::shared_ptr<TImageFont> font) { ChosenFont() = std::move(font); }

void DrawText(std::string_view text, float x, float y) {
    const auto font = ChosenFont() ? ChosenFont() : FixedFont();
    if (!font) return;
    // A glyph's shape lies in its alpha, which the other modes would ignore or fray.
    Pen pen = Painter::Get().pen;
    if (pen.blend != BlendMode::kAlpha && pen.blend != BlendMode::kAdditive) {
        pen.blend = BlendMode::kAlpha;
        pen.color.alpha = kFullChannel;
    }
    StampText(text, {x, y}, *font, pen);
}

void DrawFixedText(std::string_view text, int x, int y, Color color) {
    const auto font = FixedFont();
    if (!font) return;
    Painter& painter = Painter::Get();
    const auto viewport = std::exchange(painter.viewport, std::nullopt);
    StampText(text, {static_cast<float>(x), static_cast<float>(y)}, *font,
              {.color = color, .blend = BlendMode::kAlpha});
    painter.viewport = viewport;
    painter.Flush();
}

}  // namespace lumora::platform
