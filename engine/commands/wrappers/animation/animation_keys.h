#pragma once

#include <memory>

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/animation_data.h"

namespace lumora {

/// The key frames of a bone: one entry in each array for every frame of the timeline. Reaching an
/// array through a member gives it room for every frame.
class TAnimationKeys : public ObjectWrapper<TAnimationKeys, engine::AnimationKeys> {
public:
    /// An empty record. It replaces the keys of `bone`, if there is one.
    static std::shared_ptr<TAnimationKeys> NewAnimationKeys(Handle<TBone> bone = nullptr);
    static std::shared_ptr<TAnimationKeys> Create(Handle<TBone> bone = nullptr);
    /// The copy belongs to no bone.
    std::shared_ptr<TAnimationKeys> Copy() const;

    // Size the array with that member id and give its start; null for a negative count.
    int* AnimationKeysIntArrayResize(int id, int count);
    float* AnimationKeysFloatArrayResize(int id, int count);

    // Build a record key by key, without reaching its arrays, which then cost memory only for the
    // frames that hold keys. `Resize` makes room for the frames 0 to `last_frame` and sets
    // `frames`; a key outside the room is ignored. Positions and rotations are as the members
    // hold them.
    void Resize(int last_frame);
    void SetPosition(int frame, float x, float y, float z);
    void SetScale(int frame, float x, float y, float z);
    void SetRotation(int frame, float w, float x, float y, float z);

    // ---- Fields. The numbers are member ids. ----

    static constexpr TPtrMap<TAnimationKeys> animkeys_map{};

    Member<AnimationKeysIntEntry, 1> frames{this};  ///< The number of the last frame.
    Member<AnimationKeysIntEntry, 2> flags{this};   ///< Sums of 1 position, 2 scale, 4 rotation.
    Member<AnimationKeysFloatEntry, 3> px{this};
    Member<AnimationKeysFloatEntry, 4> py{this};
    Member<AnimationKeysFloatEntry, 5> pz{this};
    Member<AnimationKeysFloatEntry, 6> sx{this};
    Member<AnimationKeysFloatEntry, 7> sy{this};
    Member<AnimationKeysFloatEntry, 8> sz{this};
    Member<AnimationKeysFloatEntry, 9> qw{this};
    Member<AnimationKeysFloatEntry, 10> qx{this};
    Member<AnimationKeysFloatEntry, 11> qy{this};
    Member<AnimationKeysFloatEntry, 12> qz{this};

private:
    LifeLog log_{"TAnimationKeys"};
};

}  // namespace lumora
