#include "platform/draw2d/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <climits>
#include <cstddef>

#include "platform/io/url.h"

namespace lumora::platform {
namespace {

constexpr FT_Pos kUnitsPerPixel = 64;
constexpr int kLeftmostBit = 0x80;

int ToPixels(FT_Pos units) {
    return static_cast<int>((units + kUnitsPerPixel / 2) / kUnitsPerPixel);
}

std::uint8_t CoverageAt(const FT_Bitmap& bitmap, int x, int y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return row[x];
    return (row[x / CHAR_BIT] & (kLeftmostBit >> x % CHAR_BIT)) ? kFullChannel : 0;
}

std::shared_ptr<TPixmap> ToPixmap(const FT_Bitmap& bitmap) {
    auto pixmap = CreatePixmap(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                               PixelFormat::kA8);
    if (!pixmap) return nullptr;
    for (int y = 0; y < pixmap->height(); ++y) {
        for (int x = 0; x < pixmap->width(); ++x)
            *pixmap->PixelPtr(x, y) = CoverageAt(bitmap, x, y);
    }
    return pixmap;
}

}  // namespace

void FontFace::Closer::operator()(FT_Library library) const { FT_Done_FreeType(library); }

void FontFace::Closer::operator()(FT_Face face) const { FT_Done_Face(face); }

std::unique_ptr<FontFace> FontFace::Open(const std::string& url, int size) {
    const auto stream = ReadStream(url);
    FT_Library library = nullptr;
    if (!stream || size < 1 || FT_Init_FreeType(&library) != FT_Err_Ok) return nullptr;
    auto font = std::make_unique<FontFace>();
    font->library_.reset(library);
    font->file_ = stream->ReadAll();

    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, font->file_.data(), std::ssize(font->file_), 0, &face) !=
        FT_Err_Ok) {
        return nullptr;
    }
    font->face_.reset(face);
    if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, size) != FT_Err_Ok) return nullptr;
    return font;
}

int FontFace::line_height() const { return ascent() + ToPixels(-face_->size->metrics.descender); }

int FontFace::ascent() const { return ToPixels(face_->size->metrics.ascender); }

GlyphBitmap FontFace::Render(char32_t code, bool smooth) {
    const FT_Int32 target = smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    if (FT_Load_Char(face_.get(), code, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | target) != FT_Err_Ok) {
        return {};
    }
    const FT_GlyphSlot glyph = face_->glyph;
    return {.coverage = ToPixmap(glyph->bitmap),
            .left = glyph->bitmap_left,
            .top = ascent() - glyph->bitmap_top,
            .advance = ToPixels(glyph->advance.x)};
}

}  // namespace lumora::platform
