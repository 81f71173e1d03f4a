#include "engine/core/animation/animation_keys.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

#include "engine/core/animation/bone.h"
#include "engine/core/base/flags.h"

namespace lumora::engine {
namespace {

constexpr std::array kValueArrays = {&AnimationKeys::px, &AnimationKeys::py, &AnimationKeys::pz,
                                     &AnimationKeys::sx, &AnimationKeys::sy, &AnimationKeys::sz,
                                     &AnimationKeys::qw, &AnimationKeys::qx, &AnimationKeys::qy,
                                     &AnimationKeys::qz};

template <class... Arrays>
int ShortestOf(const Arrays&... arrays) {
    return static_cast<int>(std::min({arrays.size()...}));
}

template <class T>
void ReplaceTail(KeyColumn<T>& array, int start, const KeyColumn<T>& tail) {
    array.ReplaceFrom(static_cast<std::size_t>(std::max(start, 0)), tail);
}

}  // namespace

AnimationKeys* AnimationKeys::NewAnimationKeys(Bone* bone) {
    if (!bone) return store.Make();
    bone->keys = std::make_unique<AnimationKeys>();
    return bone->keys.get();
}

void AnimationKeys::Resize(int last_frame) {
    frames = last_frame;
    const std::size_t count = last_frame < 0 ? 0 : static_cast<std::size_t>(last_frame) + 1;
    flags.resize(count);
    for (const auto array : kValueArrays) (this->*array).resize(count);
}

void AnimationKeys::Splice(int start, const AnimationKeys& other, int length) {
    ReplaceTail(flags, start, other.flags);
    for (const auto array : kValueArrays) ReplaceTail(this->*array, start, other.*array);
    Resize(start + length);
}

int AnimationKeys::StoredFrames(KeyChannel channel) const {
    switch (channel) {
        case KeyChannel::kPosition: return ShortestOf(flags, px, py, pz);
        case KeyChannel::kScale: return ShortestOf(flags, sx, sy, sz);
        case KeyChannel::kRotation: return ShortestOf(flags, qw, qx, qy, qz);
    }
    return 0;
}

bool AnimationKeys::HasKey(KeyChannel channel, int frame) const {
    return frame >= 0 && frame < StoredFrames(channel) && Has(flags[frame], channel);
}

void AnimationKeys::SetPosition(int frame, const Vector& position) {
    flags[frame] |= Bits(KeyChannel::kPosition);
    px[frame] = position.x;
    py[frame] = position.y;
    pz[frame] = position.z;
}

void AnimationKeys::SetScale(int frame, const Vector& scale) {
    flags[frame] |= Bits(KeyChannel::kScale);
    sx[frame] = scale.x;
    sy[frame] = scale.y;
    sz[frame] = scale.z;
}

void AnimationKeys::SetRotation(int frame, const Quaternion& rotation) {
    flags[frame] |= Bits(KeyChannel::kRotation);
    qw[frame] = rotation.w;
    qx[frame] = rotation.x;
    qy[frame] = rotation.y;
    qz[frame] = rotation.z;
}

}  // namespace lumora::engine
