#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/core/animation/animation.h"
#include "engine/core/animation/animation_modes.h"
#include "engine/core/animation/baked_frames.h"
#include "engine/core/animation/bone.h"
#include "engine/core/base/flags.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {

Mesh* Mesh::CopyMesh(Entity* new_parent) {
    return CopySubtree(new_parent, Geometry::kOwn)->AsMesh();
}

Mesh* Mesh::RepeatMesh(Entity* new_parent) {
    if (!Is(anim, AnimKind::kNone) && !Is(anim, AnimKind::kBaked)) BakeAnimation();

    Mesh* const repeat = CreateMesh(new_parent);
    repeat->name = name;
    repeat->class_name = class_name;
    repeat->order = order;
    repeat->TakeContactSettings(*this);
    repeat->RememberPosition();
    repeat->TakeMeshState(*this);
    repeat->anim_render = anim_mode != 0;

    repeat->no_surfs = kRepeat;
    repeat->BorrowSurfaces(*this);
    repeat->anim_surf_list = anim_surf_list;
    repeat->shared_anim_surf = Bits(Sharing::kBorrowed);
    TreeCheck();
    repeat->col_tree = col_tree;
    return repeat;
}

void Mesh::BakeAnimation() {
    const FrameRange timeline{anim_seqs_first.front(), anim_seqs_last.front()};
    const auto baked = std::make_shared<BakedFrames>();
    baked->first_frame = timeline.first;
    for (std::int64_t frame = timeline.first; frame <= timeline.last; ++frame) {
        Animation::AnimateMesh(*this, static_cast<float>(frame), timeline.first, timeline.last);
        SurfaceList& pose = baked->poses.emplace_back();
        for (const auto& surface : anim_surf_list) pose.push_back(surface->ClonePositions());
    }
    anim = Bits(AnimKind::kBaked);
    anim_surf_list = baked->poses.empty() ? SurfaceList() : baked->poses.front();
    baked_frames = baked;
    shared_anim_surf = Bits(Sharing::kLent);
}

Entity* Mesh::Duplicate() {
    Mesh* const copy = DuplicateWithoutSurfaces();
    copy->BorrowSurfaces(*this);
    return copy;
}

Mesh* Mesh::DuplicateWithOwnSurfaces() const {
    Mesh* const copy = DuplicateWithoutSurfaces();
    for (const auto& surface : surf_list) copy->surf_list.push_back(surface->CloneGeometry());
    return copy;
}

Mesh* Mesh::DuplicateWithoutSurfaces() const {
    Mesh* const copy = NewMesh();
    copy->TakeMeshState(*this);
    // Each copy moves by itself, so it never shares the animated positions.
    for (const auto& surface : anim_surf_list) copy->anim_surf_list.push_back(surface->CloneSkin());
    return copy;
}

void Mesh::FinishCopy(const Entity& source, const Copies& descendants) {
    // The vertices name their bones by number, so each copy takes the place of its source.
    for (const Bone* bone : static_cast<const Mesh&>(source).bones) {
        Entity* const copy = descendants.Of(bone);
        bones.emplace_back(copy ? copy->AsBone() : nullptr);
    }
    if (anim_update != 0) {
        animate_list.Append(*this);
        anim_list = 1;
    }
}

void Mesh::TakeMeshState(const Mesh& source) {
    const auto animation = [](auto& m) {
        return std::tie(m.anim, m.anim_render, m.anim_mode, m.anim_time, m.anim_speed, m.anim_seq,
                        m.anim_trans, m.anim_dir, m.anim_seqs_first, m.anim_seqs_last, m.no_seqs,
                        m.anim_update, m.baked_frames);
    };
    const auto bounds = [](auto& m) {
        return std::tie(m.min_x, m.min_y, m.min_z, m.max_x, m.max_y, m.max_z, m.reset_bounds);
    };
    animation(*this) = animation(source);
    bounds(*this) = bounds(source);
    brush = source.brush;
    no_surfs = source.no_surfs;
}

void Mesh::BorrowSurfaces(Mesh& source) {
    surf_list = source.surf_list;
    shared_surf = Bits(Sharing::kBorrowed);
    if (!Is(source.shared_surf, Sharing::kBorrowed)) source.shared_surf = Bits(Sharing::kLent);
}

}  // namespace lumora::engine
