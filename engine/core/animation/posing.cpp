#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/animation/animation.h"
#include "engine/core/animation/animation_modes.h"
#include "engine/core/animation/baked_frames.h"
#include "engine/core/animation/bone.h"
#include "engine/core/animation/key_search.h"
#include "engine/core/animation/vertex_keys.h"
#include "engine/core/base/flags.h"
#include "engine/core/math/numeric.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine::Animation {
namespace {

BonePose PoseAt(const Bone& bone, float time, FrameRange range) {
    BonePose pose = bone.RestPose();
    if (!bone.keys) return pose;
    const AnimationKeys& keys = *bone.keys;
    if (const auto around = FindKeys(keys, KeyChannel::kPosition, time, range)) {
        pose.position =
            Lerp(keys.Position(around->from), keys.Position(around->to), around->fraction);
    }
    if (const auto around = FindKeys(keys, KeyChannel::kRotation, time, range)) {
        pose.rotation =
            Slerp(keys.Rotation(around->from), keys.Rotation(around->to), around->fraction);
    }
    return pose;
}

/// A channel without a key at `frame` jumps to rest.
BonePose PoseOnTheWayTo(const Bone& bone, int frame, float blend) {
    BonePose pose = bone.RestPose();
    if (!bone.keys) return pose;
    const AnimationKeys& keys = *bone.keys;
    const BonePose start = bone.KeyPose();
    if (keys.HasKey(KeyChannel::kPosition, frame)) {
        pose.position = Lerp(start.position, keys.Position(frame), blend);
    }
    if (keys.HasKey(KeyChannel::kRotation, frame)) {
        pose.rotation = Slerp(start.rotation, keys.Rotation(frame), blend);
    }
    return pose;
}

/// Calls `place(Bone&)` for each bone, and makes the skin and the attached entities follow.
template <class Function>
void PoseSkeleton(Mesh& mesh, const Function& place) {
    mesh.anim_render = 1;
    for (Bone* bone : mesh.bones) {
        if (!bone) continue;
        place(*bone);
        bone->UpdateSkinMatrices();
    }
    mesh.MQ_Update();
    VertexDeform(mesh);
}

void ShowBakedFrame(Mesh& mesh, float time) {
    mesh.anim_render = 1;
    if (!mesh.baked_frames || mesh.baked_frames->poses.empty()) return;
    const std::vector<SurfaceList>& poses = mesh.baked_frames->poses;
    const int index = TruncateToInt(std::trunc(double{time}) - mesh.baked_frames->first_frame);
    mesh.anim_surf_list = poses[std::clamp(index, 0, static_cast<int>(poses.size()) - 1)];
}

}  // namespace

void AnimateMesh(Entity& entity, float time, int first, int last) {
    Mesh* const mesh = entity.AsMesh();
    if (!mesh) return;
    if (Is(mesh->anim, AnimKind::kBones)) {
        PoseSkeleton(*mesh, [&](Bone& bone) {
            const BonePose pose = PoseAt(bone, time, {first, last});
            bone.RememberPose(pose);
            bone.SetEntityPose(pose);
        });
    } else if (Is(mesh->anim, AnimKind::kBaked)) {
        ShowBakedFrame(*mesh, time);
    } else if (mesh->anim > 0) {
        mesh->anim_render = 1;
        mesh->ForEachPose(
            [&](Surface& base, Surface& pose) { VertexKeys(base, pose).PoseAt(time); });
    }
}

void AnimateMesh2(Entity& entity, float blend, int first, int /*last*/) {
    Mesh* const mesh = entity.AsMesh();
    if (!mesh) return;
    if (Is(mesh->anim, AnimKind::kBones)) {
        PoseSkeleton(*mesh,
                     [&](Bone& bone) { bone.SetEntityPose(PoseOnTheWayTo(bone, first, blend)); });
    } else if (Is(mesh->anim, AnimKind::kVertices)) {
        mesh->anim_render = 1;
        const auto fraction = static_cast<float>(1.0 / std::max(mesh->anim_trans, 1));
        mesh->ForEachPose([&](Surface& base, Surface& pose) {
            VertexKeys(base, pose).BlendTowards(static_cast<float>(first), fraction);
        });
    }
}

void AnimateMesh3(Entity& entity) {
    Mesh* const mesh = entity.AsMesh();
    if (!mesh || !Is(mesh->anim, AnimKind::kBones)) return;
    PoseSkeleton(*mesh, [](Bone& bone) { bone.RememberPose(bone.EntityPose()); });
}

}  // namespace lumora::engine::Animation
