#pragma once

namespace lumora::engine {

/// The values of `Entity::anim`. Posing takes any other positive number for `kVertices`.
enum class AnimKind { kNone = 0, kBones = 1, kVertices = 2, kBaked = 64 };

/// The values of `Entity::anim_mode`.
enum class AnimMode {
    kHeld = -1,  ///< By `SetAnimTime`.
    kStopped = 0,
    kLoop = 1,
    kPingPong = 2,
    kOnce = 3,
    kByHand = 4,  ///< The caller moves the bones, and the skin follows.
};

}  // namespace lumora::engine
