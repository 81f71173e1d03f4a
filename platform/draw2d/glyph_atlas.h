#pragma once

#include <memory>

#include "platform/draw2d/rasterize.h"
#include "platform/draw2d/texture2d.h"
#include "platform/pixmap/pixmap.h"

namespace lumora::platform {

/// Packs small pictures row by row into shared textures, so that a text is one draw call.
class GlyphAtlas {
public:
    struct Region {
        std::shared_ptr<Texture2D> texture;
        Point from;  ///< Texture coordinates of the top left corner.
        Point to;
    };

    Region Add(const TPixmap& glyph);

private:
    void StartPage(int size);

    std::shared_ptr<TPixmap> page_;
    std::shared_ptr<Texture2D> texture_;
    int next_x_ = 0;
    int row_top_ = 0;
    int row_bottom_ = 0;
};

}  // namespace lumora::platform
