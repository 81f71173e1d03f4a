#pragma once

#include <vector>

/// Turns shapes into whole pixels, so that they come out the same on every GL driver.
/// Each function appends boxes that do not overlap and lie inside `clip`. Pixel (x, y) covers the
/// square from (x, y) to (x + 1, y + 1). Coordinates that are not finite give nothing.
namespace lumora::platform {

struct Point {
    float x = 0;
    float y = 0;
};

/// The pixels from `left` and `top` up to, not including, `right` and `bottom`.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    bool operator==(const PixelBox&) const = default;
};

/// The pixels whose centres lie in the rectangle with these opposite corners.
void RasterizeRect(Point from, Point to, const PixelBox& clip, std::vector<PixelBox>& boxes);

/// The pixels whose centres lie in the ellipse that fills the box with these opposite corners.
void RasterizeOval(Point from, Point to, const PixelBox& clip, std::vector<PixelBox>& boxes);

/// One pixel for each step along the longer axis, from the pixel under `from` to that under `to`.
void RasterizeLine(Point from, Point to, bool last_pixel, const PixelBox& clip,
                   std::vector<PixelBox>& boxes);

}  // namespace lumora::platform
