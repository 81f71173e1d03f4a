#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/graphics_observer.h"
#include "platform/draw2d/blend_mode.h"
#include "platform/draw2d/quad_batch.h"
#include "platform/draw2d/rasterize.h"
#include "platform/draw2d/viewport.h"

namespace lumora::platform {

/// The settings that drawing is done with.
struct Pen {
    Color color;
    BlendMode blend = BlendMode::kMask;
    Point scale = {1, 1};

    /// Where the point at `offset` from `origin` lands.
    Point Scaled(Point origin, Point offset) const {
        return {origin.x + offset.x * scale.x, origin.y + offset.y * scale.y};
    }
};

/// The state behind the 2D layer's functions: its settings and the drawing that is held back.
/// Each new context starts with the default settings.
class Painter final : public GraphicsObserver {
public:
    static Painter& Get();

    /// Fills, with the pen, the boxes that `rasterize(pen, clip, boxes)` appends.
    template <typename Rasterize>
    void Fill(Rasterize rasterize) {
        const QuadStyle style{pen.blend, Clip(), nullptr};
        boxes_.clear();
        rasterize(pen, style.clip, boxes_);
        FillBoxes(style);
    }

    /// Draws a textured quad.
    void Stamp(std::shared_ptr<Texture2D> texture, BlendMode blend, const Quad& quad);
    void Flush();

    Pen pen;
    /// Empty for the whole of the graphics, whatever size they take.
    std::optional<Viewport> viewport;

private:
    void OnContextCurrent() override;
    void OnFlush() override { Flush(); }
    void OnContextClosing() override { batch_.Clear(); }

    PixelBox Clip() const;
    void FillBoxes(const QuadStyle& style);
    void Add(const QuadStyle& style, const Quad& quad);

    QuadBatch batch_;
    std::vector<PixelBox> boxes_;
};

}  // namespace lumora::platform
