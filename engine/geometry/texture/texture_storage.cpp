#include "engine/geometry/texture/texture_storage.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

#include "engine/core/gl/gl.h"
#include "engine/geometry/texture/rgba_image.h"
#include "engine/geometry/texture/texture_cut.h"

namespace lumora::engine {
namespace {

bool FitsAsItIs(GLenum texture_target, int side) {
    GLint longest = 0;
    glGetIntegerv(
        texture_target == GL_TEXTURE_2D ? GL_MAX_TEXTURE_SIZE : GL_MAX_CUBE_MAP_TEXTURE_SIZE,
        &longest);
    return side <= longest && std::has_single_bit(static_cast<unsigned>(side));
}

/// Overwrites storage of the right shape in place, which spares the driver an allocation.
void UploadLevel(GLenum target, int level, const std::uint8_t* pixels, int width, int height) {
    if (LevelShape::Of(target, level) == LevelShape{width, height, GL_RGBA8}) {
        glTexSubImage2D(target, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(target, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
}

// The two reductions round as GLU does, so that a texture looks the same by either way. `half` may
// be the source itself.

/// Averages pairs of pixels in an image that is a single row or column.
void HalveLine(const std::uint8_t* source, int length, std::uint8_t* half) {
    for (int pair = 0; pair < length / 2; ++pair, source += kRgbaBytes) {
        for (int channel = 0; channel < kRgbaBytes; ++channel, ++source) {
            *half++ = (source[0] + source[kRgbaBytes]) / 2;
        }
    }
}

/// Averages squares of four pixels.
void HalveArea(const std::uint8_t* source, int width, int height, std::uint8_t* half) {
    for (int y = 0; y < height; y += 2) {
        const std::uint8_t* upper = source + RgbaSize(width, y);
        const std::uint8_t* lower = source + RgbaSize(width, y + 1);
        for (int x = 0; x < width; x += 2, upper += kRgbaBytes, lower += kRgbaBytes) {
            for (int channel = 0; channel < kRgbaBytes; ++channel, ++upper, ++lower) {
                *half++ = (upper[0] + upper[kRgbaBytes] + lower[0] + lower[kRgbaBytes] + 2) / 4;
            }
        }
    }
}

void UploadLevels(GLenum target, const std::uint8_t* pixels, int width, int height) {
    static std::vector<std::uint8_t> scratch;
    const std::size_t needed = RgbaSize(std::max(width / 2, 1), std::max(height / 2, 1));
    if (scratch.size() < needed) scratch.resize(needed);

    UploadLevel(target, 0, pixels, width, height);
    for (int level = 1; width > 1 || height > 1; ++level) {
        if (width == 1 || height == 1) {
            HalveLine(pixels, width * height, scratch.data());
        } else {
            HalveArea(pixels, width, height, scratch.data());
        }
        pixels = scratch.data();
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        UploadLevel(target, level, pixels, width, height);
    }
}

}  // namespace

unsigned TextureTargetOf(unsigned image_target) {
    return image_target == GL_TEXTURE_2D ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP;
}

LevelShape LevelShape::Of(unsigned image_target, int level) {
    LevelShape shape;
    glGetTexLevelParameteriv(image_target, level, GL_TEXTURE_WIDTH, &shape.width);
    glGetTexLevelParameteriv(image_target, level, GL_TEXTURE_HEIGHT, &shape.height);
    glGetTexLevelParameteriv(image_target, level, GL_TEXTURE_INTERNAL_FORMAT,
                             &shape.internal_format);
    return shape;
}

bool LevelShape::IsDepth() const { return internal_format == GL_DEPTH_COMPONENT24; }

void ProvideStorage(unsigned image_target, const LevelShape& shape) {
    if (LevelShape::Of(image_target, 0) == shape) return;
    glTexImage2D(image_target, 0, shape.internal_format, shape.width, shape.height, 0,
                 shape.IsDepth() ? GL_DEPTH_COMPONENT : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void ProvideCubeStorage(const LevelShape& shape) {
    for (int face = 0; face < CubeLayout::kFaces; ++face) {
        ProvideStorage(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, shape);
    }
}

void AllowAllLevels(unsigned texture_target) {
    constexpr GLint kNoLimit = 1000;  // What a new texture has.
    glTexParameteri(texture_target, GL_TEXTURE_MAX_LEVEL, kNoLimit);
}

void UploadWithMipmaps(unsigned image_target, const std::uint8_t* pixels, int width, int height) {
    const GLenum target = TextureTargetOf(image_target);
    AllowAllLevels(target);
    // A driver's own mipmapping can take a hundred times as long on a small texture.
    glTexParameteri(target, GL_GENERATE_MIPMAP, GL_FALSE);
    if (FitsAsItIs(target, width) && FitsAsItIs(target, height)) {
        UploadLevels(image_target, pixels, width, height);
    } else {
        gluBuild2DMipmaps(image_target, GL_RGBA8, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
}

}  // namespace lumora::engine
