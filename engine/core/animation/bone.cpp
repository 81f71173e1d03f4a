#include "engine/core/animation/bone.h"

#include <vector>

namespace lumora::engine {
namespace {

/// What the four fields of a rotation hold until they are first written.
constexpr Quaternion kUnset{0, 0, 0, 0};

}  // namespace

BonePose Bone::RestPose() const {
    const Quaternion rotation{n_qx, n_qy, -n_qz, -n_qw};
    return {{n_px, n_py, n_pz}, rotation == kUnset ? Quaternion{} : rotation};
}

BonePose Bone::KeyPose() const {
    const Quaternion rotation{kqx, kqy, kqz, kqw};
    return rotation == kUnset ? RestPose() : BonePose{{kx, ky, kz}, rotation};
}

void Bone::RememberPose(const BonePose& pose) {
    kx = pose.position.x;
    ky = pose.position.y;
    kz = pose.position.z;
    kqw = pose.rotation.w;
    kqx = pose.rotation.x;
    kqy = pose.rotation.y;
    kqz = pose.rotation.z;
}

BonePose Bone::EntityPose() const {
    Quaternion rotation = ToQuat(rotmat);
    rotation.w = -rotation.w;  // `QuatToMat` turns the other way.
    return {FlipZ(LocalPosition()), rotation};
}

void Bone::SetEntityPose(const BonePose& pose) {
    QuatToMat(pose.rotation, rotmat);
    SetLocalPosition(FlipZ(pose.position));
}

void Bone::UpdateSkinMatrices() {
    mat2 = rotmat;
    mat2.SetTranslate(FlipZ(LocalPosition()));
    if (const Bone* const above = parent ? parent->AsBone() : nullptr) mat2 = mat2 * above->mat2;
    tform_mat = inv_mat * mat2;
}

Entity* Bone::Duplicate() {
    Bone* const copy = NewBone();
    static_cast<BoneState&>(*copy) = *this;
    if (keys) copy->keys = std::make_unique<AnimationKeys>(*keys);
    return copy;
}

void Entity::CopyBonesList(std::vector<Ref<Bone>>& bones) const {
    for (Entity* child : child_list) {
        if (Bone* const bone = child->AsBone()) bones.emplace_back(bone);
        child->CopyBonesList(bones);
    }
}

}  // namespace lumora::engine
