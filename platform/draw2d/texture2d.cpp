#include "platform/draw2d/texture2d.h"

#include <GL/glew.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/pixmap/resize.h"

namespace lumora::platform {
namespace {

void ApplySampling(Sampling sampling) {
    const GLint filter = sampling.filtered ? GL_LINEAR : GL_NEAREST;
    const GLint mip_filter =
        sampling.filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmapped ? mip_filter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, sampling.mipmapped);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// The side nearest to `side` that the driver allows a texture.
int AllowedSide(int side) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    side = std::min(side, largest);
    return GLEW_VERSION_2_0 ? side : static_cast<int>(std::bit_ceil<unsigned>(side));
}

void SendPixels(const TPixmap& pixels) {
    const GLenum format = pixels.format() == PixelFormat::kA8 ? GL_ALPHA : GL_RGBA;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, TPixmap::kDefaultAlignment);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), pixels.width(), pixels.height(), 0,
                 format, GL_UNSIGNED_BYTE, pixels.pixels().data());
    glPopClientAttrib();
}

}  // namespace

Texture2D::Texture2D(std::shared_ptr<const TPixmap> pixels, Sampling sampling)
    : pixels_(std::move(pixels)), sampling_(sampling) {}

bool Texture2D::Bind() {
    if (pixels_ && name_ == 0) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (pixels_ && !std::exchange(uploaded_, true)) Upload();
    return name_ != 0;
}

void Texture2D::Upload() const {
    ApplySampling(sampling_);
    const int width = AllowedSide(pixels_->width());
    const int height = AllowedSide(pixels_->height());
    if (width == pixels_->width() && height == pixels_->height()) {
        SendPixels(*pixels_);
    } else if (const auto resized = ResizePixmap(*pixels_, width, height)) {
        SendPixels(*resized);
    }
}

void Texture2D::Delete() {
    if (name_ != 0) glDeleteTextures(1, &name_);
    name_ = 0;
    uploaded_ = false;
}

}  // namespace lumora::platform
