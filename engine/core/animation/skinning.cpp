// How the vertices of a mesh are tied to its bones, and how they follow them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/animation/animation.h"
#include "engine/core/animation/animation_modes.h"
#include "engine/core/animation/bone.h"
#include "engine/core/base/flags.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

constexpr int kAxes = 3;
constexpr int kNoBone = 0;

/// One of the four pairs of arrays in which an animation surface names bones for its vertices.
struct Slot {
    std::vector<int> Surface::*bones;
    std::vector<float> Surface::*weights;
};

constexpr std::array<Slot, 4> kSlots = {{{&Surface::vert_bone1_no, &Surface::vert_weight1},
                                         {&Surface::vert_bone2_no, &Surface::vert_weight2},
                                         {&Surface::vert_bone3_no, &Surface::vert_weight3},
                                         {&Surface::vert_bone4_no, &Surface::vert_weight4}}};

/// How many vertices all eight arrays reach; 0 for vertex animation and baked frames.
int SkinnableVertices(const Surface& pose) {
    std::size_t count = pose.vert_bone1_no.size();
    for (const Slot& slot : kSlots) {
        count = std::min({count, (pose.*slot.bones).size(), (pose.*slot.weights).size()});
    }
    return static_cast<int>(count);
}

std::shared_ptr<Surface> MakeSkin(const Surface& base) {
    std::shared_ptr<Surface> pose = base.ClonePositions();
    for (const Slot& slot : kSlots) {
        (*pose.*slot.bones).resize(base.StoredVertices() + 1);
        (*pose.*slot.weights).resize(base.StoredVertices() + 1);
    }
    return pose;
}

Vector MovedByBone(const Mesh& mesh, int number, const Vector& position) {
    if (number < 1 || number > std::ssize(mesh.bones)) return position;
    const Bone* const bone = mesh.bones[number - 1];
    return bone ? bone->tform_mat.TransformPoint(position) : position;
}

void Deform(const Mesh& mesh, const Surface& base, Surface& pose) {
    const int count =
        std::min({base.StoredVertices(), pose.StoredVertices(), SkinnableVertices(pose)});
    for (int vertex = 0; vertex < count; ++vertex) {
        if (pose.vert_bone1_no[vertex] == kNoBone) continue;
        const std::size_t at = std::size_t{kAxes} * vertex;
        const Vector rest{base.vert_coords[at], base.vert_coords[at + 1], base.vert_coords[at + 2]};
        Vector sum;
        for (const Slot& slot : kSlots) {
            const int number = (pose.*slot.bones)[vertex];
            if (number == kNoBone) break;
            sum += MovedByBone(mesh, number, rest) * (pose.*slot.weights)[vertex];
        }
        for (int axis = 0; axis < kAxes; ++axis) pose.vert_coords[at + axis] = sum[axis];
    }
    if (count > 0) pose.MarkChanged(Changed::kPositions);
}

}  // namespace

void Animation::VertexDeform(Mesh& mesh) {
    mesh.ForEachPose([&](const Surface& base, Surface& pose) { Deform(mesh, base, pose); });
}

Bone* Mesh::CreateBone(Entity* new_parent) {
    Bone* const bone = Spawn<Bone>("Bone", new_parent);
    AnimationKeys::NewAnimationKeys(bone);
    bones.emplace_back(bone);
    if (Is(anim, AnimKind::kNone)) {
        anim = Bits(AnimKind::kBones);
        anim_render = 1;
        anim_seqs_first.front() = anim_seqs_last.front() = 0;
        for (const auto& surface : surf_list) anim_surf_list.push_back(MakeSkin(*surface));
    }
    return bone;
}

void Mesh::SkinMesh(int surface, int vertex, int bone1, float weight1, int bone2, float weight2,
                    int bone3, float weight3, int bone4, float weight4) {
    if (anim_surf_list.empty()) return;
    const bool listed = surface >= 1 && surface <= std::ssize(anim_surf_list);
    Surface& pose = listed ? *anim_surf_list[surface - 1] : *anim_surf_list.back();
    if (vertex < 0 || vertex >= SkinnableVertices(pose)) return;

    const std::array numbers = {bone1, bone2, bone3, bone4};
    const std::array weights = {weight1, weight2, weight3, weight4};
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        (pose.*kSlots[i].bones)[vertex] = numbers[i];
        (pose.*kSlots[i].weights)[vertex] = weights[i];
    }
}

}  // namespace lumora::engine
