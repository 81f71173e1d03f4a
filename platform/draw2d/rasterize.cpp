#include "platform/draw2d/rasterize.h"

#include <algorithm>
#include <cmath>

namespace lumora::platform {
namespace {

constexpr double kPixelCentre = 0.5;

bool AreFinite(Point a, Point b) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y);
}

int Limit(double pixel, int low, int high) {
    return static_cast<int>(std::min<double>(std::max<double>(pixel, low), high));
}

/// The pixels of `clip` whose centres lie between the four edges.
PixelBox Cover(double left, double top, double right, double bottom, const PixelBox& clip) {
    const auto column = [&](double x) {
        return Limit(std::ceil(x - kPixelCentre), clip.left, clip.right);
    };
    const auto row = [&](double y) {
        return Limit(std::ceil(y - kPixelCentre), clip.top, clip.bottom);
    };
    return {column(left), row(top), column(right), row(bottom)};
}

PixelBox Cover(Point from, Point to, const PixelBox& clip) {
    return Cover(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                 std::max(from.y, to.y), clip);
}

PixelBox Transposed(const PixelBox& box) { return {box.top, box.left, box.bottom, box.right}; }

/// Appends the non-empty `row_span(y)` for the rows of `rows`, joining equal neighbours.
template <typename RowSpan>
void AppendRows(const PixelBox& rows, RowSpan row_span, std::vector<PixelBox>& boxes) {
    PixelBox run;
    for (int y = rows.top; y < rows.bottom; ++y) {
        const PixelBox span = row_span(y);
        if (span.left == run.left && span.right == run.right) {
            run.bottom = span.bottom;
            continue;
        }
        if (!run.empty()) boxes.push_back(run);
        run = span;
    }
    if (!run.empty()) boxes.push_back(run);
}

/// A line between whole pixels that is at least as tall as it is wide.
void RasterizeSteepLine(Point from, Point to, bool last_pixel, const PixelBox& clip,
                        std::vector<PixelBox>& boxes) {
    double top = std::min(from.y, to.y);
    double bottom = std::max(from.y, to.y) + 1.0;
    if (!last_pixel && to.y < from.y) ++top;
    if (!last_pixel && to.y >= from.y) --bottom;

    if (from.x == to.x) {
        const PixelBox box = Cover(from.x, top, from.x + 1.0, bottom, clip);
        if (!box.empty()) boxes.push_back(box);
        return;
    }
    const double width = double{to.x} - from.x;
    const double height = double{to.y} - from.y;
    const auto pixel_of_row = [&](int y) {
        const double x = from.x + (y - double{from.y}) * width / height;
        return Cover(x, y, x + 1, y + 1, clip);
    };
    AppendRows(Cover(clip.left, top, clip.right, bottom, clip), pixel_of_row, boxes);
}

}  // namespace

void RasterizeRect(Point from, Point to, const PixelBox& clip, std::vector<PixelBox>& boxes) {
    if (!AreFinite(from, to)) return;
    if (const PixelBox box = Cover(from, to, clip); !box.empty()) boxes.push_back(box);
}

void RasterizeOval(Point from, Point to, const PixelBox& clip, std::vector<PixelBox>& boxes) {
    if (!AreFinite(from, to)) return;
    const double radius_x = std::abs(double{to.x} - from.x) / 2;
    const double radius_y = std::abs(double{to.y} - from.y) / 2;
    const double centre_x = std::min(from.x, to.x) + radius_x;
    const double centre_y = std::min(from.y, to.y) + radius_y;
    const auto chord = [&](int y) {
        const double rise = (y + kPixelCentre - centre_y) / radius_y;
        const double reach = radius_x * std::sqrt(std::max(1 - rise * rise, 0.0));
        return Cover(centre_x - reach, y, centre_x + reach, y + 1, clip);
    };
    AppendRows(Cover(from, to, clip), chord, boxes);
}

void RasterizeLine(Point from, Point to, bool last_pixel, const PixelBox& clip,
                   std::vector<PixelBox>& boxes) {
    if (!AreFinite(from, to)) return;
    from = {std::floor(from.x), std::floor(from.y)};
    to = {std::floor(to.x), std::floor(to.y)};
    if (std::abs(to.y - from.y) >= std::abs(to.x - from.x)) {
        RasterizeSteepLine(from, to, last_pixel, clip, boxes);
        return;
    }
    const auto first = std::ssize(boxes);
    RasterizeSteepLine({from.y, from.x}, {to.y, to.x}, last_pixel, Transposed(clip), boxes);
    std::transform(boxes.begin() + first, boxes.end(), boxes.begin() + first, Transposed);
}

}  // namespace lumora::platform
