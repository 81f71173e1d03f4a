#include "engine/loaders/wrapped/images/dds_image.h"

#include <cstdint>
#include <utility>

#include "engine/core/gl/gl.h"
#include "engine/geometry/texture/texture_cut.h"
#include "engine/loaders/wrapped/images/image_file.h"
#include "platform/io/debug_log.h"

namespace lumora {
namespace {

using platform::TImage;
using platform::TPixmap;

/// The picture of a DDS file; null, with a line in the log, for any other.
const TDDS* PictureOf(const ImageFile& file, const std::string& url) {
    if (!file.dds) {
        platform::DebugLog(" No pixmap image loaded: " + url);
        return nullptr;
    }
    if (!platform::draws_uploaded_textures)
        platform::DebugLog(" DDS images are decompressed for 2D drawing");
    return &file.dds->Picture();
}

/// Decompresses the texture that is bound into a pixmap with unpadded rows.
void ReadBack(TPixmap& pixmap) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, HasAlpha(pixmap.format()) ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                  pixmap.pixels().data());
    glPopClientAttrib();
}

/// Has `upload(with_mipmaps)` fill a new texture, and makes that the picture of a frame.
void SetFrame(TImage& image, int frame, std::shared_ptr<TPixmap> pixmap, int format, auto upload) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    TDDS::ImageParameters(image.flags());
    upload(image.flags() & platform::kMipmappedImage);
    if (platform::draws_uploaded_textures) {
        platform::NextImageTexture() = {static_cast<std::uint32_t>(format), name};
    } else {
        ReadBack(*pixmap);
        glDeleteTextures(1, &name);
    }
    image.SetPixmap(frame, std::move(pixmap));
}

}  // namespace

std::shared_ptr<TImage> DDSImageFromPixmap(const std::string& url, int flags, int mask_red,
                                           int mask_green, int mask_blue) {
    const ImageFile file(url);
    const TDDS* const dds = PictureOf(file, url);
    if (!dds) return nullptr;
    auto image =
        TImage::Create(*dds->width, *dds->height, 1, flags, mask_red, mask_green, mask_blue);
    SetFrame(*image, 0, file.pixmap, *dds->format,
             [dds](int with_mipmaps) { dds->UploadTexture2D(with_mipmaps); });
    return image;
}

std::shared_ptr<TImage> DDSAnimImageFromPixmap(const std::string& url, int cell_width,
                                               int cell_height, int first_cell, int cell_count,
                                               int flags, int mask_red, int mask_green,
                                               int mask_blue) {
    const ImageFile file(url);
    const TDDS* const dds = PictureOf(file, url);
    if (!dds) return nullptr;
    const auto cells = engine::TextureCut::Frames(cell_width, cell_height, first_cell, cell_count,
                                                  engine::TextureCut::Overrun::kFail)
                           .Cells(*dds->width, *dds->height);
    if (!cells) return nullptr;

    auto image =
        TImage::Create(cell_width, cell_height, cell_count, flags, mask_red, mask_green, mask_blue);
    for (int frame = 0; frame < cell_count; ++frame) {
        const engine::PixelRect& cell = (*cells)[frame];
        const auto upload = [&](int with_mipmaps) {
            dds->UploadTextureSubImage2D(cell.x, cell.y, cell.width, cell.height, nullptr,
                                         with_mipmaps, GL_TEXTURE_2D, 0);
        };
        SetFrame(*image, frame, dds->CutPixmap(cell.x, cell.y, cell.width, cell.height),
                 *dds->format, upload);
    }
    return image;
}

}  // namespace lumora
