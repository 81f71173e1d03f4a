#include "platform/draw2d/painter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/display/graphics.h"

namespace lumora::platform {
namespace {

/// Bounds the memory of a caller that draws on and on without a flip.
constexpr std::size_t kMaxHeldQuads = 16384;

Point Corner(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

Painter& Painter::Get() {
    static Painter painter;
    return painter;
}

void Painter::Stamp(std::shared_ptr<Texture2D> texture, BlendMode blend, const Quad& quad) {
    const QuadStyle style{blend, Clip(), std::move(texture)};
    if (!style.clip.empty()) Add(style, quad);
}

void Painter::Flush() { batch_.Draw(GraphicsWidth(), GraphicsHeight()); }

void Painter::OnContextCurrent() {
    pen = {};
    viewport.reset();
}

PixelBox Painter::Clip() const {
    const int width = GraphicsWidth();
    const int height = GraphicsHeight();
    if (!viewport) return {0, 0, width, height};
    const auto edge = [](std::int64_t start, int length, int limit) {
        return static_cast<int>(std::clamp<std::int64_t>(start + std::max(length, 0), 0, limit));
    };
    return {edge(viewport->x, 0, width), edge(viewport->y, 0, height),
            edge(viewport->x, viewport->width, width), edge(viewport->y, viewport->height, height)};
}

void Painter::FillBoxes(const QuadStyle& style) {
    for (const PixelBox& box : boxes_) {
        Add(style, {Corner(box.left, box.top), Corner(box.right, box.bottom), pen.color});
    }
}

void Painter::Add(const QuadStyle& style, const Quad& quad) {
    if (batch_.quad_count() == kMaxHeldQuads) Flush();
    batch_.Add(style, quad);
}

}  // namespace lumora::platform
