#pragma once

namespace lumora::engine {
class Entity;
class Mesh;
}  // namespace lumora::engine

/// Puts an animated mesh into a pose, by writing its animation surfaces. Nothing here touches the
/// state of playback, and an entity that is not an animated mesh is left alone.
namespace lumora::engine::Animation {

/// The pose at `time`, a frame of the whole timeline. Bones use only their keys from `first` to
/// `last` and stop at these ends; vertex keys and baked frames pay no heed to them.
void AnimateMesh(Entity& entity, float time, int first, int last);

/// One step of a transition to the frame `first`. Bones go the fraction `blend` of the way from
/// their last pose; vertices go the fraction 1 / `anim_trans` of the way that is left.
void AnimateMesh2(Entity& entity, float blend, int first, int last);

/// The pose that the bones have been given by hand, as entities.
void AnimateMesh3(Entity& entity);

/// Moves each vertex by the `tform_mat` of its bones. A bone that is missing moves nothing.
void VertexDeform(Mesh& mesh);

}  // namespace lumora::engine::Animation
