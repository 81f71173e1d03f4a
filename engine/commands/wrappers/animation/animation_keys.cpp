#include "engine/commands/wrappers/animation/animation_keys.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/animation_entries.h"
#include "engine/commands/wrappers/animation/bone.h"

namespace lumora {

template class ObjectWrapper<TAnimationKeys, engine::AnimationKeys>;

std::shared_ptr<TAnimationKeys> TAnimationKeys::NewAnimationKeys(Handle<TBone> bone) {
    return bone.released() ? nullptr : CreateObject(NewAnimationKeysEntry(bone->object()));
}

std::shared_ptr<TAnimationKeys> TAnimationKeys::Create(Handle<TBone> bone) {
    return NewAnimationKeys(bone);
}

std::shared_ptr<TAnimationKeys> TAnimationKeys::Copy() const {
    return CreateObject(AnimationKeysCopyEntry(instance));
}

int* TAnimationKeys::AnimationKeysIntArrayResize(int id, int count) {
    return AnimationKeysIntArrayResizeEntry(instance, id, count);
}

float* TAnimationKeys::AnimationKeysFloatArrayResize(int id, int count) {
    return AnimationKeysFloatArrayResizeEntry(instance, id, count);
}

void TAnimationKeys::Resize(int last_frame) { AnimationKeysResizeEntry(instance, last_frame); }

void TAnimationKeys::SetPosition(int frame, float x, float y, float z) {
    AnimationKeysSetEntry(instance, engine::KeyChannel::kPosition,
                          &engine::AnimationKeys::SetPosition, frame, engine::Vector{x, y, z});
}

void TAnimationKeys::SetScale(int frame, float x, float y, float z) {
    AnimationKeysSetEntry(instance, engine::KeyChannel::kScale, &engine::AnimationKeys::SetScale,
                          frame, engine::Vector{x, y, z});
}

void TAnimationKeys::SetRotation(int frame, float w, float x, float y, float z) {
    AnimationKeysSetEntry(instance, engine::KeyChannel::kRotation,
                          &engine::AnimationKeys::SetRotation, frame,
                          engine::Quaternion{x, y, z, w});
}

}  // namespace lumora
