#include "platform/pixmap/resize.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lumora::platform {
namespace {

constexpr double kPixelCentre = 0.5;

/// The two neighbouring source pixels that one target pixel lies between, along one axis.
struct Tap {
    int first;
    int second;
    float share_of_second;

    float Mix(float a, float b) const { return a + (b - a) * share_of_second; }
};

std::vector<Tap> MakeTaps(int source_size, int target_size) {
    const double step = static_cast<double>(source_size) / target_size;
    std::vector<Tap> taps;
    for (int i = 0; i < target_size; ++i) {
        const double position = std::max((i + kPixelCentre) * step - kPixelCentre, 0.0);
        const int first = static_cast<int>(position);
        taps.push_back(
            {first, std::min(first + 1, source_size - 1), static_cast<float>(position - first)});
    }
    return taps;
}

void ResizeRow(const TPixmap& source, const Tap& row, const std::vector<Tap>& columns,
               std::uint8_t* target) {
    const int channels = BytesPerPixel(source.format());
    const std::uint8_t* upper = source.PixelPtr(0, row.first);
    const std::uint8_t* lower = source.PixelPtr(0, row.second);
    for (const Tap& column : columns) {
        for (int channel = 0; channel < channels; ++channel) {
            const int left = column.first * channels + channel;
            const int right = column.second * channels + channel;
            const float value = row.Mix(column.Mix(upper[left], upper[right]),
                                        column.Mix(lower[left], lower[right]));
            *target++ = static_cast<std::uint8_t>(std::lround(value));
        }
    }
}

}  // namespace

std::shared_ptr<TPixmap> ResizePixmap(const TPixmap& source, int width, int height) {
    auto target = CreatePixmap(width, height, source.format());
    if (!target) return nullptr;
    const std::vector<Tap> columns = MakeTaps(source.width(), width);
    const std::vector<Tap> rows = MakeTaps(source.height(), height);
    for (int y = 0; y < height; ++y) ResizeRow(source, rows[y], columns, target->PixelPtr(0, y));
    return target;
}

}  // namespace lumora::platform
