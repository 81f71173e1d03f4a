#include "platform/draw2d/image.h"

#include <utility>

#include "platform/draw2d/painter.h"
#include "platform/draw2d/texture2d.h"

namespace lumora::platform {
namespace {

void MakeTransparent(TPixmap& pixmap, Color mask) {
    const std::uint32_t masked = mask.ToArgb();
    for (int y = 0; y < pixmap.height(); ++y) {
        for (int x = 0; x < pixmap.width(); ++x) {
            // Black as well as clear, so that filtering leaves no fringe of the mask colour.
            if (pixmap.ReadPixel(x, y) == masked) pixmap.WritePixel(x, y, 0);
        }
    }
}

}  // namespace

UploadedTexture& NextImageTexture() {
    static UploadedTexture next;
    return next;
}

std::shared_ptr<TImage> TImage::Create(int width, int height, int frame_count, int flags,
                                       int mask_red, int mask_green, int mask_blue) {
    if (width < 1 || height < 1 || frame_count < 1) return nullptr;
    return std::make_shared<TImage>(Passkey(), width, height, frame_count, flags,
                                    Color::FromRgb(mask_red, mask_green, mask_blue));
}

TImage::TImage(Passkey, int width, int height, int frame_count, int flags, Color mask)
    : width_(width), height_(height), flags_(flags), mask_(mask), frames_(frame_count) {}

void TImage::SetPixmap(int frame, std::shared_ptr<TPixmap> pixmap) {
    if (!HasFrame(frame) || !pixmap) return;
    pixmap->dds_fmt = NextImageTexture().format;
    pixmap->tex_name = NextImageTexture().name;
    frames_[frame].texture = MakeTexture(*pixmap);
    frames_[frame].pixmap = std::move(pixmap);
}

std::shared_ptr<TPixmap> TImage::pixmap(int frame) const {
    return HasFrame(frame) ? frames_[frame].pixmap : nullptr;
}

std::shared_ptr<Texture2D> TImage::MakeTexture(const TPixmap& pixmap) const {
    if (pixmap.dds_fmt != 0) return std::make_shared<Texture2D>(pixmap.tex_name);

    auto pixels = pixmap.Convert(PixelFormat::kRgba8888);
    if (!pixels) return nullptr;
    if ((flags_ & kMaskedImage) && !HasAlpha(pixmap.format())) MakeTransparent(*pixels, mask_);
    const Sampling sampling{.filtered = (flags_ & kFilteredImage) != 0,
                            .mipmapped = (flags_ & kMipmappedImage) != 0};
    return std::make_shared<Texture2D>(std::move(pixels), sampling);
}

void DrawImage(const TImage& image, float x, float y, int frame) {
    if (!image.HasFrame(frame) || !image.frames_[frame].texture) return;
    Painter& painter = Painter::Get();
    const Pen& pen = painter.pen;
    const Point size{static_cast<float>(image.width()), static_cast<float>(image.height())};
    painter.Stamp(image.frames_[frame].texture, pen.blend,
                  {{x, y}, pen.Scaled({x, y}, size), pen.color});
}

}  // namespace lumora::platform
