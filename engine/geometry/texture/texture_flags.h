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

}  // namespace lumora::engine
