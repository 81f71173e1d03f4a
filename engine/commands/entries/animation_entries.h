#pragma once

#include <vector>

#include "engine/core/animation/animation.h"
#include "engine/core/animation/animation_keys.h"
#include "engine/core/animation/bone.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora {

// ---- Playback ----

inline void AnimateEntry(engine::Entity* entity, int mode, float speed, int sequence,
                         int transition) {
    if (entity) entity->Animate(mode, speed, sequence, transition);
}

inline void SetAnimTimeEntry(engine::Entity* entity, float time, int sequence) {
    if (entity) entity->SetAnimTime(time, sequence);
}

inline int AnimatingEntry(engine::Entity* entity) {
    return entity && (entity->anim_mode != 0 || entity->anim_trans != 0);
}

inline int AnimSeqEntry(engine::Entity* entity) { return entity ? entity->anim_seq : 0; }
inline int AnimLengthEntry(engine::Entity* entity) { return entity ? entity->AnimLength() : 0; }
inline float AnimTimeEntry(engine::Entity* entity) { return entity ? entity->AnimTime() : 0; }

inline void UpdateEntityAnimEntry(engine::Mesh* mesh) {
    if (mesh) engine::Global3D::UpdateEntityAnim(*mesh);
}

// ---- Sequences and keys ----

inline int ExtractAnimSeqEntry(engine::Entity* entity, int first, int last, int sequence) {
    return entity ? entity->ExtractAnimSeq(first, last, sequence) : 0;
}

inline int AddAnimSeqEntry(engine::Entity* entity, int length) {
    return entity ? entity->AddAnimSeq(length) : 0;
}

inline void SetAnimKeyEntry(engine::Entity* entity, float frame, int pos_key, int rot_key,
                            int scale_key) {
    if (entity) entity->SetAnimKey(frame, pos_key, rot_key, scale_key);
}

inline engine::AnimationKeys* NewAnimationKeysEntry(engine::Bone* bone) {
    return engine::AnimationKeys::NewAnimationKeys(bone);
}

inline engine::AnimationKeys* AnimationKeysCopyEntry(engine::AnimationKeys* keys) {
    return keys ? keys->Copy() : nullptr;
}

inline void AnimationKeysResizeEntry(engine::AnimationKeys* keys, int last_frame) {
    if (keys) keys->Resize(last_frame);
}

/// Sets a key of a stored frame through `set`, such as `&AnimationKeys::SetPosition`.
template <class Value>
void AnimationKeysSetEntry(engine::AnimationKeys* keys, engine::KeyChannel channel,
                           void (engine::AnimationKeys::*set)(int, const Value&), int frame,
                           const Value& value) {
    if (keys && frame >= 0 && frame < keys->StoredFrames(channel)) (keys->*set)(frame, value);
}

// ---- Bones ----

inline engine::Entity* NewBoneEntry() { return engine::Bone::NewBone(); }

inline engine::Entity* CreateBoneEntry(engine::Mesh* mesh, engine::Entity* parent) {
    return mesh ? mesh->CreateBone(parent) : nullptr;
}

inline void SkinMeshEntry(engine::Mesh* mesh, int surface, int vertex, int bone1, float weight1,
                          int bone2, float weight2, int bone3, float weight3, int bone4,
                          float weight4) {
    if (!mesh) return;
    mesh->SkinMesh(surface, vertex, bone1, weight1, bone2, weight2, bone3, weight3, bone4, weight4);
}

inline void CopyBonesListEntry(engine::Entity* entity,
                               std::vector<engine::Ref<engine::Bone>>* bones) {
    if (entity && bones) entity->CopyBonesList(*bones);
}

inline engine::Entity* CollapseAnimMeshEntry(engine::Mesh* mesh, engine::Mesh* target) {
    return mesh ? mesh->CollapseAnimMesh(target) : nullptr;
}

// ---- Posing ----

inline void AnimateMeshEntry(engine::Entity* entity, float time, int first, int last) {
    if (entity) engine::Animation::AnimateMesh(*entity, time, first, last);
}

inline void AnimateMesh2Entry(engine::Entity* entity, float blend, int first, int last) {
    if (entity) engine::Animation::AnimateMesh2(*entity, blend, first, last);
}

inline void AnimateMesh3Entry(engine::Entity* entity) {
    if (entity) engine::Animation::AnimateMesh3(*entity);
}

inline void VertexDeformEntry(engine::Mesh* mesh) {
    if (mesh) engine::Animation::VertexDeform(*mesh);
}

}  // namespace lumora
