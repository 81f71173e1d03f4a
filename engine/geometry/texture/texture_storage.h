#pragma once

#include <cstdint>

// Filling the texture that is bound. An image target is GL_TEXTURE_2D or the face of a cube map.

namespace lumora::engine {

/// The target that a texture is bound to for filling one of its images.
unsigned TextureTargetOf(unsigned image_target);

struct LevelShape {
    static LevelShape Of(unsigned image_target, int level);

    bool IsDepth() const;
    bool operator==(const LevelShape&) const = default;

    int width = 0;  ///< 0 for a level without storage.
    int height = 0;
    int internal_format = 0;
};

/// Gives level 0 empty storage of that shape, unless it has it.
void ProvideStorage(unsigned image_target, const LevelShape& shape);
/// The same for every face of the cube map that is bound: a face is filled on its own only when
/// the others have storage too.
void ProvideCubeStorage(const LevelShape& shape);

/// Lifts the limit that a DDS file with few mip levels leaves on a texture.
void AllowAllLevels(unsigned texture_target);

/// Defines level 0 from RGBA pixels and every smaller level from that.
///
/// Sides that are powers of two take the quick way, which allocates nothing once it has met the
/// size. Any other image, and one too large for the driver, is first rescaled by GLU.
void UploadWithMipmaps(unsigned image_target, const std::uint8_t* pixels, int width, int height);

}  // namespace lumora::engine
