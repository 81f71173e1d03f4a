#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/draw2d/font_face.h"
#include "platform/draw2d/glyph_atlas.h"

namespace lumora::platform {

/// A font for DrawText. Each character is rendered when it is first asked for.
class TImageFont {
public:
    using Renderer = std::function<GlyphBitmap(char32_t code)>;

    struct Glyph {
        GlyphAtlas::Region region;  ///< Without a texture for a blank.
        Point from;                 ///< Corners, from the pen at the top of the line.
        Point to;
        int advance = 0;
    };

    TImageFont(int line_height, Renderer renderer);

    int line_height() const { return line_height_; }
    const Glyph& GlyphOf(char32_t code);

private:
    int line_height_;
    Renderer renderer_;
    GlyphAtlas atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

/// Loads a font file at `size` pixels to the em (1 to 1024); null on failure.
/// FindSystemFont names the files of the installed fonts.
std::shared_ptr<TImageFont> LoadImageFont(const std::string& url, int size);

inline constexpr int kFixedFontWidth = 8;
inline constexpr int kFixedFontHeight = 16;

/// The crisp 8 by 16 font of the codes 32 to 127, cut from the system's monospaced font; any other
/// code is a blank. Null, with a line in the debug log, when the system has no font.
std::shared_ptr<TImageFont> FixedFont();

}  // namespace lumora::platform
