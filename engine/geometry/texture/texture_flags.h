#pragma once

namespace lumora::engine {

/// The bits of a texture's `flags`.
enum class TextureFlag {
    kColor = 0x1,
    kAlpha = 0x2,      ///< Loading makes each pixel's brightness its alpha.
    kMasked = 0x4,     ///< Black pixels are not drawn.
    kMipmapped = 0x8,  ///< Filtered smoothly; without it the nearest pixel is taken.
    kClampU = 0x10,
    kClampV = 0x20,
    kSphereMap = 0x40,
    kCubeMap = 0x80,
    kAnisotropic = 0x400,
};

/// The values of a texture's `blend`: how it is combined with the colour so far.
enum class LayerBlend {
    kReplace = 0,
    kDecal = 1,
    kModulate = 2,
    kAdd = 3,
    kDot3 = 4,
    kModulate2x = 5,
    kBlend = 6,        ///< Darkens where the texture is bright.
    kSubtract = 7,     ///< The colour so far minus the texture.
    kInterpolate = 8,  ///< The texture's share is its `multitex_factor`.
    kCustom = 9,       ///< By the texture's own environment entries.
};

/// The values of a cube map's `cube_mode`.
enum class CubeMode { kReflection = 1, kNormal = 2 };

}  // namespace lumora::engine
