#include "platform/draw2d/draw2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/display/graphics.h"
#include "platform/draw2d/painter.h"
#include "platform/draw2d/rasterize.h"

namespace lumora::platform {
namespace {

Viewport WholeGraphics() { return {0, 0, GraphicsWidth(), GraphicsHeight()}; }

/// In double precision, so that at scale 1 a line ends exactly where it was asked to.
float ScaledEnd(double start, double end, double scale) {
    return static_cast<float>(start + (end - start) * scale);
}

}  // namespace

void SetColor(int red, int green, int blue) {
    Color& color = Painter::Get().pen.color;
    const std::uint8_t alpha = color.alpha;
    color = Color::FromRgb(red, green, blue);
    color.alpha = alpha;
}

void SetAlpha(float alpha) {
    const float limited = alpha > 0 ? std::min(alpha, 1.0f) : 0;
    Painter::Get().pen.color.alpha = static_cast<std::uint8_t>(std::lround(limited * kFullChannel));
}

Color GetColor() { return Painter::Get().pen.color; }

void SetBlend(BlendMode mode) { Painter::Get().pen.blend = mode; }

void SetScale(float x, float y) { Painter::Get().pen.scale = {x, y}; }

void SetViewport(const Viewport& viewport) {
    Painter::Get().viewport = viewport;
    if (viewport == WholeGraphics()) Painter::Get().viewport.reset();
}

Viewport GetViewport() { return Painter::Get().viewport.value_or(WholeGraphics()); }

void DrawRect(float x, float y, float width, float height) {
    Painter::Get().Fill([&](const Pen& pen, const PixelBox& clip, auto& boxes) {
        RasterizeRect({x, y}, pen.Scaled({x, y}, {width, height}), clip, boxes);
    });
}

void DrawOval(float x, float y, float width, float height) {
    Painter::Get().Fill([&](const Pen& pen, const PixelBox& clip, auto& boxes) {
        RasterizeOval({x, y}, pen.Scaled({x, y}, {width, height}), clip, boxes);
    });
}

void DrawLine(float x1, float y1, float x2, float y2, bool draw_last_pixel) {
    Painter::Get().Fill([&](const Pen& pen, const PixelBox& clip, auto& boxes) {
        const Point end{ScaledEnd(x1, x2, pen.scale.x), ScaledEnd(y1, y2, pen.scale.y)};
        RasterizeLine({x1, y1}, end, draw_last_pixel, clip, boxes);
    });
}

}  // namespace lumora::platform
