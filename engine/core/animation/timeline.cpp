// How an animation is put together: its sequences and its keys.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/animation/animation_modes.h"
#include "engine/core/animation/bone.h"
#include "engine/core/animation/vertex_keys.h"
#include "engine/core/base/flags.h"
#include "engine/core/math/numeric.h"
#include "engine/core/scene/entity.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/loaders/formats/b3d/b3d_file.h"

namespace lumora::engine {
namespace {

/// Which parts of a pose a key records.
struct Channels {
    bool position;
    bool rotation;
    bool scale;
};

int& LastFrame(Entity& entity) { return entity.anim_seqs_last.front(); }

int AddSequence(Entity& entity, FrameRange range) {
    entity.anim_seqs_first.push_back(range.first);
    entity.anim_seqs_last.push_back(range.last);
    entity.no_seqs = static_cast<int>(entity.anim_seqs_first.size()) - 1;
    return entity.no_seqs;
}

/// A timeline reaches no further than a model file's may, so that lengthening it by a wild number
/// cannot give every bone's keys room for more frames than memory holds.
constexpr int kMaxLastFrame = formats::kMaxB3DFrames;

bool CanLengthen(Entity& entity, int length) {
    return length >= 0 && LastFrame(entity) <= kMaxLastFrame - length;
}

int Lengthen(Entity& entity, int length) {
    const int start = LastFrame(entity);
    LastFrame(entity) += length;
    return AddSequence(entity, {start, start + length});
}

/// Calls `visit(Bone&, AnimationKeys&)` for each bone that has keys.
template <class Visitor>
void ForEachKeyedBone(const Mesh& mesh, const Visitor& visit) {
    for (Bone* bone : mesh.bones) {
        if (bone && bone->keys) visit(*bone, *bone->keys);
    }
}

void BeginVertexAnimation(Mesh& mesh, int length) {
    mesh.anim = Bits(AnimKind::kVertices);
    mesh.anim_render = 1;
    mesh.anim_seqs_first.front() = 0;
    LastFrame(mesh) = length;
    for (const auto& surface : mesh.surf_list) {
        mesh.anim_surf_list.push_back(VertexKeys::Begin(*surface, length));
    }
}

void FitKeysToTimeline(Mesh& mesh) {
    const int last = LastFrame(mesh);
    if (Is(mesh.anim, AnimKind::kBones)) {
        ForEachKeyedBone(mesh, [&](Bone&, AnimationKeys& keys) { keys.Resize(last); });
    } else if (Is(mesh.anim, AnimKind::kVertices)) {
        for (const auto& pose : mesh.anim_surf_list) {
            if (!pose->vert_weight4.empty()) pose->vert_weight4.back() = static_cast<float>(last);
        }
    }
}

void RecordBoneKeys(Mesh& mesh, int frame, Channels channels) {
    if (frame < 0 || frame > LastFrame(mesh)) return;
    FitKeysToTimeline(mesh);
    ForEachKeyedBone(mesh, [&](const Bone& bone, AnimationKeys& keys) {
        const BonePose pose = bone.EntityPose();
        keys.flags[frame] = 0;
        if (channels.position) keys.SetPosition(frame, pose.position);
        if (channels.rotation) keys.SetRotation(frame, pose.rotation);
        if (channels.scale) keys.SetScale(frame, {bone.sx, bone.sy, bone.sz});
    });
}

/// A stored position of the first key as a new key holds it: moved, then scaled, then turned as
/// the mesh is. Keys and `rotmat` are in GL's coordinates, the mesh's position and scale in the
/// caller's, so the position goes into the caller's for those two and back for the turn.
Vector PlacedAsTheMesh(const Mesh& mesh, Channels channels, const Vector& stored) {
    Vector position = FlipZ(stored);
    if (channels.position) position += mesh.LocalPosition();
    if (channels.scale) position = position * Vector{mesh.sx, mesh.sy, mesh.sz};
    position = FlipZ(position);
    return channels.rotation ? mesh.rotmat.TransformVecInGl(position, false) : position;
}

void RecordVertexKey(Mesh& mesh, float time, Channels channels) {
    const auto move = [&](const Vector& stored) { return PlacedAsTheMesh(mesh, channels, stored); };
    mesh.ForEachPose(
        [&](Surface& base, Surface& pose) { VertexKeys(base, pose).Insert(time, move); });
    mesh.MarkShapeChanged();  // The new key may have become the first, which bounds the mesh.
}

}  // namespace

std::optional<FrameRange> Entity::Sequence(int sequence) const {
    const auto stored = std::min(std::ssize(anim_seqs_first), std::ssize(anim_seqs_last));
    if (sequence < 0 || sequence > no_seqs || sequence >= stored) return std::nullopt;
    return FrameRange{anim_seqs_first[sequence], anim_seqs_last[sequence]};
}

int Entity::ExtractAnimSeq(int first, int last, int sequence) {
    const std::optional<FrameRange> whole = Sequence(sequence);
    if (!whole) return 0;
    const double start = sequence != 0 ? whole->first : 0;
    return AddSequence(*this, {TruncateToInt(start + first), TruncateToInt(start + last)});
}

int Entity::AddAnimSeq(int length) {
    if (!CanLengthen(*this, length)) return 0;
    Mesh* const mesh = AsMesh();
    if (mesh && Is(anim, AnimKind::kNone)) {
        BeginVertexAnimation(*mesh, length);
    } else if (mesh) {
        Lengthen(*mesh, length);
        FitKeysToTimeline(*mesh);
    }
    return no_seqs;
}

int Entity::AppendAnimSeq(const Entity& model) {
    if (Is(anim, AnimKind::kNone) || Is(model.anim, AnimKind::kNone)) return 0;
    const int length = model.anim_seqs_last.front();
    if (!CanLengthen(*this, length)) return 0;
    if (const Mesh* const mesh = AsMesh()) {
        ForEachKeyedBone(*mesh, [&](const Bone& bone, AnimationKeys& keys) {
            Entity* const namesake = model.FindChild(bone.name);
            const Bone* const lender = namesake ? namesake->AsBone() : nullptr;
            if (lender && lender != &bone && lender->keys) {
                keys.Splice(LastFrame(*this), *lender->keys, length);
            }
        });
    }
    return Lengthen(*this, length);
}

void Entity::SetAnimKey(float frame, int pos_key, int rot_key, int scale_key) {
    Mesh* const mesh = AsMesh();
    if (!mesh || !std::isfinite(frame)) return;
    const Channels channels{pos_key != 0, rot_key != 0, scale_key != 0};
    if (Is(anim, AnimKind::kBones)) RecordBoneKeys(*mesh, TruncateToInt(frame), channels);
    if (Is(anim, AnimKind::kVertices)) RecordVertexKey(*mesh, frame, channels);
}

}  // namespace lumora::engine
