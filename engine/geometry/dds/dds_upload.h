#pragma once

#include "engine/geometry/dds/dds.h"
#include "engine/geometry/dds/pixel_blocks.h"

// The uploads fill the texture that is bound, and set its GL_TEXTURE_MAX_LEVEL to the last level
// they filled, so that a short mip chain can be drawn. They return false, having done nothing,
// when the record or the rectangle does not suit them.

namespace lumora::engine {

/// Sets the filters and the wrapping of the texture bound to `target` from a texture's flags.
void TextureParameters(unsigned target, int flags);

/// Fills GL_TEXTURE_2D with an image or with one cube face.
bool UploadTexture2D(const DDS& image, bool with_mipmaps);

/// Fills GL_TEXTURE_CUBE_MAP with every level of every face.
bool UploadTextureCubeMap(const DDS& cube_map);

/// Makes a rectangle of `image` the whole picture of `target`: GL_TEXTURE_2D or a cube face.
/// Its mip levels end when a side has shrunk to nothing.
bool UploadTextureSubImage2D(const DDS& image, const PixelRect& rect, bool with_mipmaps,
                             unsigned target, bool flip);

}  // namespace lumora::engine
