#pragma once

#include "engine/core/base/flags.h"
#include "engine/core/scene/brush.h"

namespace lumora::engine {

/// Not a `Blend`: keeps the blend factors that GL holds.
constexpr int kKeepFactors = 4;

/// The blend mode that a terrain or a fluid is drawn with, for its brush's `blend`: alpha for the
/// default, multiply and add as they are, and the factors GL holds for anything else.
constexpr int BlendModeOf(int blend) {
    switch (blend) {
        case Bits(Blend::kDefault):
        case Bits(Blend::kAlpha): return Bits(Blend::kAlpha);
        case Bits(Blend::kMultiply):
        case Bits(Blend::kAdd): return blend;
        default: return kKeepFactors;
    }
}

}  // namespace lumora::engine
