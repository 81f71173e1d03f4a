#include "platform/draw2d/glyph_atlas.h"

#include <algorithm>
#include <bit>

namespace lumora::platform {
namespace {

constexpr int kPageSize = 512;
/// Clear pixels on every side of a glyph, so that filtering never reaches its neighbours.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas::Region GlyphAtlas::Add(const TPixmap& glyph) {
    const int width = glyph.width() + 2 * kMargin;
    const int height = glyph.height() + 2 * kMargin;
    if (page_ && next_x_ + width > page_->width()) {
        next_x_ = 0;
        row_top_ = row_bottom_;
    }
    if (!page_ || width > page_->width() || row_top_ + height > page_->height()) {
        StartPage(static_cast<int>(std::bit_ceil<unsigned>(std::max({kPageSize, width, height}))));
    }
    const int left = next_x_ + kMargin;
    const int top = row_top_ + kMargin;
    page_->Paste(glyph, left, top);
    texture_->PixelsChanged();
    next_x_ += width;
    row_bottom_ = std::max(row_bottom_, row_top_ + height);

    const auto at = [size = static_cast<float>(page_->width())](int x, int y) {
        return Point{static_cast<float>(x) / size, static_cast<float>(y) / size};
    };
    return {texture_, at(left, top), at(left + glyph.width(), top + glyph.height())};
}

void GlyphAtlas::StartPage(int size) {
    page_ = CreatePixmap(size, size, PixelFormat::kA8);
    texture_ = std::make_shared<Texture2D>(page_, Sampling{.filtered = true});
    next_x_ = row_top_ = row_bottom_ = 0;
}

}  // namespace lumora::platform
