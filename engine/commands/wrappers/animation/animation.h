#pragma once

#include "engine/commands/binding/binding.h"

namespace lumora {

/// Poses a mesh at once, without touching its playback. Frames count along the whole timeline.
class TAnimation {
public:
    /// The pose at `time`; bones use only their keys from `first` to `last`.
    static void AnimateMesh(Handle<TEntity> entity, float time, int first, int last);
    /// One step of a transition to the frame `first`.
    static void AnimateMesh2(Handle<TEntity> entity, float blend, int first, int last);
    /// The pose that the bones have been given by hand.
    static void AnimateMesh3(Handle<TEntity> entity);
    /// Moves the vertices by the `tform_mat` of their bones.
    static void VertexDeform(Handle<TMesh> mesh);
};

}  // namespace lumora
