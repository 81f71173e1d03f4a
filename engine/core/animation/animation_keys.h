#pragma once

#include "engine/core/animation/key_column.h"
#include "engine/core/base/object.h"
#include "engine/core/base/store.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"

namespace lumora::engine {

class Bone;

/// The bits of `AnimationKeys::flags`.
enum class KeyChannel { kPosition = 1, kScale = 2, kRotation = 4 };

/// The key frames of one bone: an entry in every array for each frame of the timeline, which means
/// something only where `flags` says so. The arrays spend memory only on the frames that hold keys.
///
/// Positions are GL's, with z negated. Rotations are meant as `QuatToMat` reads them. Scale keys
/// are kept, but posing does not use them.
class AnimationKeys : public Object {
public:
    /// Owns the records that belong to no bone.
    static Store<AnimationKeys> store;

    /// An empty record. It replaces the keys of `bone`, if there is one.
    static AnimationKeys* NewAnimationKeys(Bone* bone = nullptr);
    /// The copy belongs to no bone.
    AnimationKeys* Copy() const { return store.Make(*this); }

    /// Makes room for the frames 0 to `last_frame`; new ones have no keys.
    void Resize(int last_frame);
    /// Replaces the frames from `start` on by the frames 0 to `length` of `other`.
    void Splice(int start, const AnimationKeys& other, int length);

    /// How many frames all the arrays of a channel reach; callers may size them one by one.
    int StoredFrames(KeyChannel channel) const;
    bool HasKey(KeyChannel channel, int frame) const;

    // These need a stored frame. The setters also flag the key.
    Vector Position(int frame) const { return {px[frame], py[frame], pz[frame]}; }
    Quaternion Rotation(int frame) const { return {qx[frame], qy[frame], qz[frame], qw[frame]}; }
    void SetPosition(int frame, const Vector& position);
    void SetScale(int frame, const Vector& scale);
    void SetRotation(int frame, const Quaternion& rotation);

    int frames = 0;  ///< The number of the last frame.
    KeyColumn<int> flags;
    KeyColumn<float> px, py, pz;
    KeyColumn<float> sx, sy, sz;
    KeyColumn<float> qw, qx, qy, qz;
};

inline Store<AnimationKeys> AnimationKeys::store;

}  // namespace lumora::engine
