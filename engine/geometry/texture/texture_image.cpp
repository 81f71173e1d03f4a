#include "engine/geometry/texture/texture_image.h"

#include <cstddef>
#include <vector>

#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/geometry/dds/dds_upload.h"
#include "engine/geometry/texture/rgba_image.h"
#include "engine/geometry/texture/texture_flags.h"
#include "engine/geometry/texture/texture_storage.h"
#include "engine/geometry/texture/transparency.h"

namespace lumora::engine {

TextureImage::TextureImage(std::uint8_t* rgba, int width, int height, bool has_own_alpha)
    : pixels_(rgba, RgbaSize(width, height)),
      width_(width),
      height_(height),
      has_own_alpha_(has_own_alpha) {}

TextureImage::TextureImage(DDS& dds, bool has_own_alpha)
    : dds_(&dds), width_(dds.width), height_(dds.height), has_own_alpha_(has_own_alpha) {
    if (!dds.IsCompressed() && dds.components == kRgbaBytes) pixels_ = dds.bytes();
}

ImageView TextureImage::view() const { return {pixels_, width_, height_, {GL_RGBA, kRgbaBytes}}; }

int TextureImage::face_width() const {
    return IsCubeMap() && !dds_->mipmaps.empty() ? dds_->mipmaps.front().width : width_;
}

int TextureImage::face_height() const {
    return IsCubeMap() && !dds_->mipmaps.empty() ? dds_->mipmaps.front().height : height_;
}

void TextureImage::ApplyTransparency(int flags, bool spare_own_alpha) const {
    const bool spared = spare_own_alpha && has_own_alpha_;
    if (Has(flags, TextureFlag::kAlpha) && !spared) ApplyAlpha(pixels_);
    if (Has(flags, TextureFlag::kMasked)) ApplyMask(pixels_, 0, 0, 0);
}

void TextureImage::UploadWhole(int flags) const {
    if (!dds_) {
        UploadWithMipmaps(GL_TEXTURE_2D, pixels_.data(), width_, height_);
        return;
    }
    TextureParameters(dds_->target, flags);
    if (IsCubeMap()) {
        UploadTextureCubeMap(*dds_);
    } else {
        UploadTexture2D(*dds_, Has(flags, TextureFlag::kMipmapped));
    }
}

void TextureImage::UploadCell(const PixelRect& cell, unsigned image_target, int flags,
                              bool flip) const {
    if (dds_) {
        TextureParameters(TextureTargetOf(image_target), flags);
        UploadTextureSubImage2D(*dds_, cell, Has(flags, TextureFlag::kMipmapped), image_target,
                                flip);
        return;
    }
    std::vector<std::uint8_t> cut(RgbaSize(cell.width, cell.height));
    CopyRect(view(), cell, cut, flip);
    UploadWithMipmaps(image_target, cut.data(), cell.width, cell.height);
}

void TextureImage::UploadSlices(std::span<const PixelRect> cells, int slice_width,
                                int slice_height) const {
    const std::size_t slice_size = RgbaSize(slice_width, slice_height);
    std::vector<std::uint8_t> stack(slice_size * cells.size());
    for (std::size_t slice = 0; slice < cells.size(); ++slice) {
        CopyRect(view(), cells[slice], std::span(stack).subspan(slice * slice_size), false);
    }
    glTexParameteri(GL_TEXTURE_3D, GL_GENERATE_MIPMAP, GL_TRUE);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, slice_width, slice_height,
                 static_cast<GLsizei>(cells.size()), 0, GL_RGBA, GL_UNSIGNED_BYTE, stack.data());
}

}  // namespace lumora::engine
