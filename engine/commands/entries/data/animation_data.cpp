#include "engine/commands/entries/data/animation_data.h"

#include "engine/commands/entries/data/member_table.h"
#include "engine/core/animation/animation_keys.h"
#include "engine/core/animation/bone.h"

namespace lumora {

using engine::AnimationKeys;
using engine::Bone;
using engine::Entity;

namespace {

AnimationKeys* KeysOf(Bone& bone) { return bone.keys.get(); }

/// A caller reaches the keys as arrays of every frame.
template <auto column>
auto& AllFrames(AnimationKeys& keys) {
    return (keys.*column).Dense();
}

}  // namespace

template <>
MemberTable<Bone> DescribeMembers() {
    return {
        {1, "n_px", &Bone::n_px},
        {2, "n_py", &Bone::n_py},
        {3, "n_pz", &Bone::n_pz},
        {4, "n_sx", &Bone::n_sx},
        {5, "n_sy", &Bone::n_sy},
        {6, "n_sz", &Bone::n_sz},
        {7, "n_rx", &Bone::n_rx},
        {8, "n_ry", &Bone::n_ry},
        {9, "n_rz", &Bone::n_rz},
        {10, "n_qw", &Bone::n_qw},
        {11, "n_qx", &Bone::n_qx},
        {12, "n_qy", &Bone::n_qy},
        {13, "n_qz", &Bone::n_qz},
        {18, "kx", &Bone::kx},
        {19, "ky", &Bone::ky},
        {20, "kz", &Bone::kz},
        {22, "kqx", &Bone::kqx},
        {23, "kqy", &Bone::kqy},
        {24, "kqz", &Bone::kqz},
        {21, "kqw", &Bone::kqw},
        {14, "keys", KeysOf},
        {15, "mat2", &Bone::mat2},
        {16, "inv_mat", &Bone::inv_mat},
        {17, "tform_mat", &Bone::tform_mat},
    };
}

template <>
MemberTable<AnimationKeys> DescribeMembers() {
    return {
        {1, "frames", &AnimationKeys::frames},     {2, "flags", AllFrames<&AnimationKeys::flags>},
        {3, "px", AllFrames<&AnimationKeys::px>},  {4, "py", AllFrames<&AnimationKeys::py>},
        {5, "pz", AllFrames<&AnimationKeys::pz>},  {6, "sx", AllFrames<&AnimationKeys::sx>},
        {7, "sy", AllFrames<&AnimationKeys::sy>},  {8, "sz", AllFrames<&AnimationKeys::sz>},
        {9, "qw", AllFrames<&AnimationKeys::qw>},  {10, "qx", AllFrames<&AnimationKeys::qx>},
        {11, "qy", AllFrames<&AnimationKeys::qy>}, {12, "qz", AllFrames<&AnimationKeys::qz>},
    };
}

std::span<float> BoneFloatEntry(Entity* bone, int id) {
    return Locate<Bone>(bone, id).Values<float>();
}

AnimationKeys* BoneKeysEntry(Entity* bone, int id) {
    return Locate<Bone>(bone, id).Target<AnimationKeys>();
}

engine::Matrix* BoneMatrixEntry(Entity* bone, int id) {
    return Locate<Bone>(bone, id).Field<engine::Matrix>();
}

std::span<int> AnimationKeysIntEntry(AnimationKeys* keys, int id) {
    return Locate<AnimationKeys>(keys, id).Values<int>();
}

std::span<float> AnimationKeysFloatEntry(AnimationKeys* keys, int id) {
    return Locate<AnimationKeys>(keys, id).Values<float>();
}

int* AnimationKeysIntArrayResizeEntry(AnimationKeys* keys, int id, int count) {
    return Locate<AnimationKeys>(keys, id).Resize<int>(count);
}

float* AnimationKeysFloatArrayResizeEntry(AnimationKeys* keys, int id, int count) {
    return Locate<AnimationKeys>(keys, id).Resize<float>(count);
}

}  // namespace lumora
