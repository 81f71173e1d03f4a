#include "platform/pixmap/pixmap.h"

#include <algorithm>
#include <limits>

namespace lumora::platform {
namespace {

constexpr std::int64_t kMaxBytes = std::numeric_limits<int>::max();

void ConvertRow(const std::uint8_t* source, PixelFormat from, std::uint8_t* target, PixelFormat to,
                int count) {
    const int source_step = BytesPerPixel(from);
    const int target_step = BytesPerPixel(to);
    if (from == to) {
        std::copy_n(source, count * source_step, target);
        return;
    }
    for (int i = 0; i < count; ++i, source += source_step, target += target_step) {
        EncodePixel(target, to, DecodePixel(source, from));
    }
}

}  // namespace

TPixmap::TPixmap(Passkey, int width, int height, int pitch, PixelFormat format)
    : width_(width),
      height_(height),
      pitch_(pitch),
      format_(format),
      pixels_(OffsetOf(0, height)) {}

std::uint8_t* TPixmap::PixelPtr(int x, int y) {
    return Contains(x, y) ? &pixels_[OffsetOf(x, y)] : nullptr;
}

const std::uint8_t* TPixmap::PixelPtr(int x, int y) const {
    return Contains(x, y) ? &pixels_[OffsetOf(x, y)] : nullptr;
}

std::uint32_t TPixmap::ReadPixel(int x, int y) const {
    const std::uint8_t* pixel = PixelPtr(x, y);
    return pixel ? DecodePixel(pixel, format_).ToArgb() : 0;
}

void TPixmap::WritePixel(int x, int y, std::uint32_t argb) {
    if (std::uint8_t* pixel = PixelPtr(x, y)) EncodePixel(pixel, format_, Color::FromArgb(argb));
}

void TPixmap::Paste(const TPixmap& source, int x, int y) {
    if (x >= width_ || y >= height_ || x <= -source.width_ || y <= -source.height_) return;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int columns = std::min(width_ - left, source.width_ - (left - x));
    const int rows = std::min(height_ - top, source.height_ - (top - y));
    for (int row = top; row < top + rows; ++row) {
        ConvertRow(source.PixelPtr(left - x, row - y), source.format_, PixelPtr(left, row), format_,
                   columns);
    }
}

std::shared_ptr<TPixmap> TPixmap::Convert(PixelFormat format) const {
    auto copy = CreatePixmap(width_, height_, format);
    if (copy) copy->Paste(*this, 0, 0);
    return copy;
}

void TPixmap::ReserveBytes(std::size_t size) { pixels_.resize(std::max(size, pixels_.size())); }

bool TPixmap::Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

std::size_t TPixmap::OffsetOf(int x, int y) const {
    return static_cast<std::size_t>(y) * pitch_ +
           static_cast<std::size_t>(x) * BytesPerPixel(format_);
}

std::shared_ptr<TPixmap> CreatePixmap(int width, int height, PixelFormat format, int alignment) {
    const std::int64_t row_bytes = std::int64_t{width} * BytesPerPixel(format);
    if (row_bytes < 1 || height < 1 || alignment < 1) return nullptr;
    const std::int64_t pitch = (row_bytes + alignment - 1) / alignment * alignment;
    if (pitch > kMaxBytes / height) return nullptr;
    return std::make_shared<TPixmap>(TPixmap::Passkey(), width, height, static_cast<int>(pitch),
                                     format);
}

}  // namespace lumora::platform
