#pragma once

#include "engine/geometry/texture/texture_cut.h"

namespace lumora::engine {

/// The choices in which the two texture loaders part: the engine's own (`Texture::LoadTexture`
/// and its kin) and the one that the command layer builds on its pixmap decoders. From reuse to
/// upload they are one road (`Texture::Reuse`, `Texture::TakeImage`), which treats the alpha and
/// mask flags, the cutting and DDS images alike.
///
/// Before that road each loader finds and decodes the file in its own way. The engine's takes the
/// resource path, knows a DDS file by the ending of its name and reads the cube layout of
/// `Global3D`; the command layer's also tries the name without its folder, knows a DDS file by its
/// content, reads its own copy of the cube layout, never reuses a texture of a single frame, and
/// keeps the decoded pixmap.
struct TextureRoad {
    /// When frame arguments cut the image into frames rather than take it whole.
    enum class Frames {
        kSeveralOfASize,  ///< More than one frame, of a size other than 0 by 0.
        kSeveralOrASize,  ///< More than one frame, or a frame whose sides are both above 0.
    };
    /// What the `width` and `height` of a cube map tell.
    enum class CubeSize {
        kOfImage,  ///< The size of the whole image: 0 by 0 when the file holds the six faces.
        kOfFace,   ///< The size of one face.
    };

    /// The cut that frame arguments ask for when no cube map is asked for.
    TextureCut FramesOf(int frame_width, int frame_height, int first_frame, int frame_count) const;

    Frames frames;
    TextureCut::Overrun overrun;  ///< What a first frame past the last cell stands for.
    /// Whether the alpha flag leaves alone an image that comes with an alpha of its own.
    bool spares_own_alpha;
    CubeSize cube_size;
};

/// The engine's own loader, which `LibraryTextures(1)` chooses for the commands.
inline constexpr TextureRoad kEngineTextureRoad{
    .frames = TextureRoad::Frames::kSeveralOfASize,
    .overrun = TextureCut::Overrun::kWrapAround,
    .spares_own_alpha = false,
    .cube_size = TextureRoad::CubeSize::kOfImage,
};

/// The command layer's loader, on its pixmap decoders: `LibraryTextures(0)`.
inline constexpr TextureRoad kPixmapTextureRoad{
    .frames = TextureRoad::Frames::kSeveralOrASize,
    .overrun = TextureCut::Overrun::kLastCell,
    .spares_own_alpha = true,
    .cube_size = TextureRoad::CubeSize::kOfFace,
};

}  // namespace lumora::engine
