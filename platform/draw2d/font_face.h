#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixmap/pixmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace lumora::platform {

/// The picture of one character, placed from the pen at the top left corner of its line.
struct GlyphBitmap {
    std::shared_ptr<TPixmap> coverage;  ///< Alpha only; null for a blank.
    int left = 0;
    int top = 0;
    int advance = 0;
};

/// An outline font at one size. All measures are in pixels.
class FontFace {
public:
    /// Null when `url` is not a font or cannot be had at `size` pixels to the em.
    static std::unique_ptr<FontFace> Open(const std::string& url, int size);

    int line_height() const;
    /// The distance from the top of a line to its baseline.
    int ascent() const;
    /// Without `smooth` every pixel is either covered or clear.
    GlyphBitmap Render(char32_t code, bool smooth);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    std::vector<std::uint8_t> file_;
    std::unique_ptr<FT_LibraryRec_, Closer> library_;
    std::unique_ptr<FT_FaceRec_, Closer> face_;
};

}  // namespace lumora::platform
