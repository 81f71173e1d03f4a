#pragma once

#include <memory>

#include "engine/commands/entries/data/animation_data.h"
#include "engine/commands/wrappers/animation/animation_keys.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// A joint of a mesh's skeleton. Entities below it follow the animation.
class TBone : public EntityKind<TBone, engine::Bone> {
public:
    /// A bone outside the scene, without keys and of no mesh.
    static std::shared_ptr<TBone> NewBone();
    static std::shared_ptr<TBone> Create() { return NewBone(); }
    static std::shared_ptr<TBone> CreateBone(Handle<TMesh> mesh,
                                             Handle<TEntity> new_parent = nullptr);
    /// Releases only this wrapper and that of its keys: the bone lives on with its mesh.
    void FreeEntity() override;

    // ---- Fields. The numbers are member ids. ----

    // The rest pose.
    Member<BoneFloatEntry, 1> n_px{this};
    Member<BoneFloatEntry, 2> n_py{this};
    Member<BoneFloatEntry, 3> n_pz{this};
    Member<BoneFloatEntry, 4> n_sx{this};
    Member<BoneFloatEntry, 5> n_sy{this};
    Member<BoneFloatEntry, 6> n_sz{this};
    Member<BoneFloatEntry, 7> n_rx{this};
    Member<BoneFloatEntry, 8> n_ry{this};
    Member<BoneFloatEntry, 9> n_rz{this};
    Member<BoneFloatEntry, 10> n_qw{this};
    Member<BoneFloatEntry, 11> n_qx{this};
    Member<BoneFloatEntry, 12> n_qy{this};
    Member<BoneFloatEntry, 13> n_qz{this};

    ObjectMember<TAnimationKeys, BoneKeysEntry, 14> keys{this};
    ObjectMember<TMatPtr, BoneMatrixEntry, 15> mat2{this};       ///< Bone to mesh, as posed.
    ObjectMember<TMatPtr, BoneMatrixEntry, 16> inv_mat{this};    ///< Mesh to bone, as modelled.
    ObjectMember<TMatPtr, BoneMatrixEntry, 17> tform_mat{this};  ///< Both: it moves the skin.

    // The pose last taken.
    Member<BoneFloatEntry, 18> kx{this};
    Member<BoneFloatEntry, 19> ky{this};
    Member<BoneFloatEntry, 20> kz{this};
    Member<BoneFloatEntry, 21> kqw{this};
    Member<BoneFloatEntry, 22> kqx{this};
    Member<BoneFloatEntry, 23> kqy{this};
    Member<BoneFloatEntry, 24> kqz{this};

private:
    LifeLog log_{"TBone"};
};

}  // namespace lumora
