#pragma once

namespace lumora::platform {

/// How a drawn pixel meets the one that is there.
enum class BlendMode {
    kMask = 1,  ///< Replaces it where alpha is at least one half.
    kSolid,     ///< Replaces it, whatever the alpha.
    kAlpha,     ///< Mixes with it by alpha.
    kAdditive,  ///< Is added to it, times alpha.
    kMultiply,  ///< Is multiplied with it.
};

}  // namespace lumora::platform
