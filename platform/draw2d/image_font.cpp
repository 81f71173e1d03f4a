#include "platform/draw2d/image_font.h"

#include <utility>

#include "platform/draw2d/system_font.h"
#include "platform/io/debug_log.h"

namespace lumora::platform {
namespace {

constexpr int kMaxFontSize = 1024;

/// Monospaced fonts are about 0.6 em wide, so this size fills the 8 pixels of a cell.
constexpr int kFixedFontSize = 13;
constexpr int kFixedFontBaseline = 12;
constexpr char32_t kFirstFixedCode = 32;
constexpr char32_t kLastFixedCode = 127;

GlyphBitmap RenderFixedCell(FontFace& face, char32_t code) {
    GlyphBitmap cell{.coverage = nullptr, .advance = kFixedFontWidth};
    if (code < kFirstFixedCode || code > kLastFixedCode) return cell;
    const GlyphBitmap glyph = face.Render(code, /*smooth=*/false);
    if (!glyph.coverage) return cell;
    cell.coverage = CreatePixmap(kFixedFontWidth, kFixedFontHeight, PixelFormat::kA8);
    cell.coverage->Paste(*glyph.coverage, glyph.left,
                         glyph.top - face.ascent() + kFixedFontBaseline);
    return cell;
}

std::shared_ptr<TImageFont> MakeFixedFont() {
    const auto file = FindSystemFont("monospace");
    const std::shared_ptr<FontFace> face = file ? FontFace::Open(*file, kFixedFontSize) : nullptr;
    if (!face) {
        DebugLog("No system font found: text cannot be drawn");
        return nullptr;
    }
    return std::make_shared<TImageFont>(
        kFixedFontHeight, [face](char32_t code) { return RenderFixedCell(*face, code); });
}

}  // namespace

TImageFont::TImageFont(int line_height, Renderer renderer)
    : line_height_(line_height), renderer_(std::move(renderer)) {}

const TImageFont::Glyph& TImageFont::GlyphOf(char32_t code) {
    const auto [entry, is_new] = glyphs_.try_emplace(code);
    Glyph& glyph = entry->second;
    if (!is_new) return glyph;

    const GlyphBitmap bitmap = renderer_(code);
    glyph.advance = bitmap.advance;
    if (bitmap.coverage) {
        glyph.region = atlas_.Add(*bitmap.coverage);
        glyph.from = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top)};
        glyph.to = {static_cast<float>(bitmap.left + bitmap.coverage->width()),
                    static_cast<float>(bitmap.top + bitmap.coverage->height())};
    }
    return glyph;
}

std::shared_ptr<TImageFont> LoadImageFont(const std::string& url, int size) {
    if (size > kMaxFontSize) return nullptr;
    const std::shared_ptr<FontFace> face = FontFace::Open(url, size);
    if (!face) return nullptr;
    return std::make_shared<TImageFont>(
        face->line_height(), [face](char32_t code) { return face->Render(code, /*smooth=*/true); });
}

std::shared_ptr<TImageFont> FixedFont() {
    static const std::shared_ptr<TImageFont> font = MakeFixedFont();
    return font;
}

}  // namespace lumora::platform
