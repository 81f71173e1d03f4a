#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/draw2d/blend_mode.h"
#include "platform/draw2d/rasterize.h"
#include "platform/draw2d/texture2d.h"
#include "platform/pixmap/pixel_format.h"

namespace lumora::platform {

/// An upright rectangle of one colour, and the part of the texture that it shows.
struct Quad {
    Point from;
    Point to;
    Color color;
    Point texture_from = {0, 0};
    Point texture_to = {1, 1};
};

/// What the quads of one draw call have in common.
struct QuadStyle {
    BlendMode blend = BlendMode::kSolid;
    PixelBox clip;
    std::shared_ptr<Texture2D> texture;  ///< Null for plain colour.

    bool operator==(const QuadStyle&) const = default;
};

/// Quads waiting to be drawn, in order. Keeps its memory from one frame to the next.
class QuadBatch {
public:
    void Add(const QuadStyle& style, const Quad& quad);
    /// Draws the quads into the current GL context, which is `width` by `height`, and forgets them.
    void Draw(int width, int height);
    void Clear();

    std::size_t quad_count() const;

private:
    struct Vertex {
        Point position;
        Point texture;
        Color color;
    };
    struct Run {
        QuadStyle style;
        int first_vertex;
        int vertex_count;
    };

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace lumora::platform
