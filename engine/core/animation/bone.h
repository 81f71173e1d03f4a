#pragma once

#include <memory>

#include "engine/core/animation/animation_keys.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {

/// Where a bone stands within its parent, in the terms of `AnimationKeys`.
struct BonePose {
    Vector position;
    Quaternion rotation;
};

/// What a bone adds to an entity, apart from its keys; a copy takes all of it.
struct BoneState {
    // The rest pose, as the model file has it. A channel without keys takes it.
    float n_px = 0, n_py = 0, n_pz = 0;
    float n_sx = 0, n_sy = 0, n_sz = 0;
    float n_rx = 0, n_ry = 0, n_rz = 0;
    float n_qw = 0, n_qx = 0, n_qy = 0, n_qz = 0;

    Matrix mat2;       ///< From the bone's space to the mesh's, in the present pose.
    Matrix inv_mat;    ///< From the mesh's space to the bone's, in the pose it was modelled in.
    Matrix tform_mat;  ///< `inv_mat * mat2`: what the bone does to its vertices.

    // The pose last taken, from which a transition starts. All 0 before the first.
    float kx = 0, ky = 0, kz = 0;
    float kqw = 0, kqx = 0, kqy = 0, kqz = 0;
};

/// A joint of a skeleton: an entity in a mesh's subtree that carries vertices of the mesh along.
/// Make one with `Mesh::CreateBone`.
class Bone : public Entity, public BoneState {
public:
    /// A bone outside the scene, without keys and of no mesh. See `EnterScene`.
    static Bone* NewBone() { return store.Make<Bone>(); }

    BonePose RestPose() const;
    /// The pose last remembered, or before the first the rest pose.
    BonePose KeyPose() const;
    void RememberPose(const BonePose& pose);

    /// The pose that the entity's position and `rotmat` stand for.
    BonePose EntityPose() const;
    /// Sets the entity's position and `rotmat`, but leaves `mat` as it is.
    void SetEntityPose(const BonePose& pose);

    /// Rebuilds `mat2` and `tform_mat` from the entity's pose and the parent bone's `mat2`.
    void UpdateSkinMatrices();

    Bone* AsBone() final { return this; }

    std::unique_ptr<AnimationKeys> keys;  ///< May be null.

protected:
    Entity* Duplicate() override;
    /// The copy of a bone neither collides nor can be picked.
    void TakeContactSettings(const Entity& /*source*/) override {}
};

}  // namespace lumora::engine
