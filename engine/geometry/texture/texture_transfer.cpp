#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/gl/gl.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/texture/rgba_image.h"
#include "engine/geometry/texture/texture.h"
#include "engine/geometry/texture/texture_storage.h"

namespace lumora::engine {
namespace {

constexpr std::array<GLenum, CubeLayout::kFaces> kFaceTargets = {
    GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z, GL_TEXTURE_CUBE_MAP_POSITIVE_X,
    GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, GL_TEXTURE_CUBE_MAP_POSITIVE_Y,
};

/// Valid until the next call.
std::span<std::uint8_t> ScratchImage(int width, int height) {
    static std::vector<std::uint8_t> scratch;
    scratch.resize(RgbaSize(width, height));
    return scratch;
}

}  // namespace

std::optional<unsigned> Texture::BindForTransfer() {
    if (!gl::HasContext() || IsVolume() || width < 1 || height < 1) return std::nullopt;
    const bool outlived_its_context = !names_.empty() && !names_.front();
    if (texture == 0 || outlived_its_context) ProvideNames(1);
    glBindTexture(Target(), texture);
    if (!IsCubeMap()) return GL_TEXTURE_2D;
    if (cube_face < 0 || cube_face >= CubeLayout::kFaces) return std::nullopt;
    return kFaceTargets[cube_face];
}

std::optional<unsigned> Texture::BindForWriting() {
    return IsCubeMap() && width != height ? std::nullopt : BindForTransfer();
}

void Texture::CopyFromWindow(unsigned image_target, unsigned internal_format) const {
    AllowAllLevels(Target());
    glTexParameteri(Target(), GL_GENERATE_MIPMAP, GL_TRUE);
    glCopyTexImage2D(image_target, 0, internal_format, 0, Global3D::height - height, width, height,
                     0);
}

void Texture::BufferToTex(const std::uint8_t* pixels) {
    const auto target = BindForWriting();
    if (target && pixels) UploadWithMipmaps(*target, pixels, width, height);
}

void Texture::TexToBuffer(std::uint8_t* pixels) {
    const auto target = BindForTransfer();
    if (!target || !pixels) return;
    const LevelShape stored = LevelShape::Of(*target, 0);
    if (stored.width == 0 || stored.IsDepth()) return;
    if (stored.width == width && stored.height == height) {
        glGetTexImage(*target, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return;
    }
    std::uint8_t* const level = ScratchImage(stored.width, stored.height).data();
    glGetTexImage(*target, 0, GL_RGBA, GL_UNSIGNED_BYTE, level);
    gluScaleImage(GL_RGBA, stored.width, stored.height, GL_UNSIGNED_BYTE, level, width, height,
                  GL_UNSIGNED_BYTE, pixels);
}

bool Texture::FitsGl() const {
    GLint longest = 0;
    glGetIntegerv(IsCubeMap() ? GL_MAX_CUBE_MAP_TEXTURE_SIZE : GL_MAX_TEXTURE_SIZE, &longest);
    return width > 0 && height > 0 && width <= longest && height <= longest;
}

void Texture::BackBufferToTex(bool fast) {
    // A copy, unlike an upload, cannot be scaled down to what GL holds.
    if (!FitsGl()) return;
    const auto target = BindForWriting();
    if (!target) return;
    if (IsCubeMap()) {
        ProvideCubeStorage({width, height, GL_RGBA8});
        CopyFromWindow(*target, GL_RGBA8);
    } else if (fast) {
        CopyFromWindow(*target, GL_RGBA8);
        u_scale = 1;
        v_scale = -1;
    } else {
        const std::span<std::uint8_t> image = ScratchImage(width, height);
        glReadPixels(0, Global3D::height - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.data());
        FlipImage(image, width, height, {GL_RGBA, kRgbaBytes});
        UploadWithMipmaps(*target, image.data(), width, height);
    }
}

}  // namespace lumora::engine
