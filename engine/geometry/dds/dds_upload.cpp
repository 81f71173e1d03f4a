#include "engine/geometry/dds/dds_upload.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/geometry/texture/texture_flags.h"

namespace lumora::engine {
namespace {

const DDS& LevelOf(const DDS& image, int level) {
    return level == 0 ? image : image.mipmaps[level - 1];
}

/// A file may list more levels than a picture of the given size can have.
int LastLevel(const DDS& image, int width, int height) {
    const int stored = std::min(image.mipmapcount, static_cast<int>(image.mipmaps.size()));
    return std::min(stored, DDS::MipmapCount(width, height) - 1);
}

void UploadLevel(GLenum target, int level, const ImageView& image) {
    const PixelFormat format = image.format;
    if (format.IsCompressed()) {
        const auto size =
            static_cast<GLsizei>(format.Layout().ImageSize(image.width, image.height));
        glCompressedTexImage2D(target, level, format.gl_format, image.width, image.height, 0, size,
                               image.bytes.data());
        return;
    }
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(target, level, format.bytes_per_pixel, image.width, image.height, 0,
                 format.gl_format, GL_UNSIGNED_BYTE, image.bytes.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void SetLastLevel(GLenum image_target, int level) {
    const GLenum texture = image_target == GL_TEXTURE_2D ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP;
    glTexParameteri(texture, GL_TEXTURE_MAX_LEVEL, level);
}

void UploadLevels(GLenum target, const DDS& image, bool with_mipmaps) {
    const int last = with_mipmaps ? LastLevel(image, image.width, image.height) : 0;
    for (int level = 0; level <= last; ++level) {
        UploadLevel(target, level, LevelOf(image, level).view());
    }
    SetLastLevel(target, last);
}

}  // namespace

void TextureParameters(unsigned target, int flags) {
    const bool smooth = Has(flags, TextureFlag::kMipmapped);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    const auto wrap = [flags](TextureFlag clamp) {
        return Has(flags, clamp) ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    };
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap(TextureFlag::kClampU));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap(TextureFlag::kClampV));
}

bool UploadTexture2D(const DDS& image, bool with_mipmaps) {
    if (!image.dxt) return false;
    UploadLevels(GL_TEXTURE_2D, image, with_mipmaps);
    return true;
}

bool UploadTextureCubeMap(const DDS& cube_map) {
    const bool holds_faces = cube_map.IsCubeMap() && !cube_map.dxt;
    if (!holds_faces) return false;
    GLenum target = GL_TEXTURE_CUBE_MAP_POSITIVE_X;
    for (const DDS& face : cube_map.mipmaps) UploadLevels(target++, face, true);
    return true;
}

bool UploadTextureSubImage2D(const DDS& image, const PixelRect& rect, bool with_mipmaps,
                             unsigned target, bool flip) {
    if (!rect.LiesInside(image.width, image.height)) return false;
    const PixelFormat format = image.pixel_format();
    const int shorter_side = std::min(rect.width, rect.height);
    const int last = with_mipmaps ? LastLevel(image, shorter_side, shorter_side) : 0;
    std::vector<std::uint8_t> scratch(format.Layout().ImageSize(rect.width, rect.height));
    for (int level = 0; level <= last; ++level) {
        const PixelRect cut{rect.x >> level, rect.y >> level, rect.width >> level,
                            rect.height >> level};
        CopyRect(LevelOf(image, level).view(), cut, scratch, flip);
        UploadLevel(target, level, {scratch, cut.width, cut.height, format});
    }
    SetLastLevel(target, last);
    return true;
}

}  // namespace lumora::engine
