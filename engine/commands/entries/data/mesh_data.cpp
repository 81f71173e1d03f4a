#include "engine/commands/entries/data/mesh_data.h"

#include <cstddef>

#include "engine/commands/entries/data/member_table.h"
#include "engine/core/animation/bone.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/mesh/sprite.h"

namespace lumora {

using engine::Entity;
using engine::Mesh;
using engine::Sprite;
using engine::Surface;

template <>
MemberTable<Mesh> DescribeMembers() {
    return {
        {1, "no_surfs", &Mesh::no_surfs},
        {7, "reset_col_tree", &Mesh::reset_col_tree},
        {8, "reset_bounds", &Mesh::reset_bounds},
        {9, "min_x", &Mesh::min_x},
        {10, "min_y", &Mesh::min_y},
        {11, "min_z", &Mesh::min_z},
        {12, "max_x", &Mesh::max_x},
        {13, "max_y", &Mesh::max_y},
        {14, "max_z", &Mesh::max_z},
        {5, "mat_sp", &Mesh::mat_sp},
        {2, "surf_list", &Mesh::surf_list},
        {3, "anim_surf_list", &Mesh::anim_surf_list},
        {4, "bones", &Mesh::bones, dump::Label("bones list")},
        {15, "shared_surf", &Mesh::shared_surf, dump::kHidden},
        {16, "shared_anim_surf", &Mesh::shared_anim_surf, dump::kHidden},
    };
}

template <>
MemberTable<Sprite> DescribeMembers() {
    return {
        {6, "view_mode", &Sprite::view_mode}, {7, "render_mode", &Sprite::render_mode},
        {1, "angle", &Sprite::angle},         {2, "scale_x", &Sprite::scale_x},
        {3, "scale_y", &Sprite::scale_y},     {4, "handle_x", &Sprite::handle_x},
        {5, "handle_y", &Sprite::handle_y},
    };
}

std::span<int> MeshIntEntry(Entity* mesh, int id) { return Locate<Mesh>(mesh, id).Values<int>(); }

std::span<float> MeshFloatEntry(Entity* mesh, int id) {
    return Locate<Mesh>(mesh, id).Values<float>();
}

engine::Matrix* MeshMatrixEntry(Entity* mesh, int id) {
    return Locate<Mesh>(mesh, id).Field<engine::Matrix>();
}

namespace {

engine::SurfaceList* Surfaces(Entity* mesh, int list) {
    return Locate<Mesh>(mesh, list).Field<engine::SurfaceList>();
}

template <class Pointer, class Item>
Item* NextItem(const std::vector<Pointer>* items, int* cursor, Item* fallback) {
    if (!items || !cursor) return fallback;
    const auto place = static_cast<std::size_t>((*cursor)++);
    if (items->empty()) return fallback;
    return (place < items->size() ? (*items)[place] : items->back()).get();
}

bool IsBone(Entity* entity) { return entity && entity->AsBone(); }

}  // namespace

int MeshListCountEntry(Entity* mesh, int list) { return Locate<Mesh>(mesh, list).ListCount(); }

Surface* MeshListItemEntry(Entity* mesh, int list, int* cursor, Surface* fallback) {
    return NextItem(Surfaces(mesh, list), cursor, fallback);
}

void MeshListAddEntry(Entity* mesh, int list, Surface* surface) {
    engine::SurfaceList* const surfaces = Surfaces(mesh, list);
    if (surfaces && surface) surface->AddTo(*surfaces);
}

void MeshListRemoveEntry(Entity* mesh, int list, Surface* surface) {
    engine::SurfaceList* const surfaces = Surfaces(mesh, list);
    if (surfaces && surface) surface->RemoveFrom(*surfaces);
}

BoneArray* MeshBonesEntry(Entity* mesh, int list) {
    return Locate<Mesh>(mesh, list).Field<BoneArray>();
}

BoneArray* MeshBonesResizeEntry(Entity* mesh, int list, int count) {
    BoneArray* const bones = MeshBonesEntry(mesh, list);
    if (bones && count >= 0) bones->resize(count);
    return bones;
}

Entity* MeshBoneItemEntry(Entity* mesh, int list, int* cursor, Entity* fallback) {
    return NextItem(MeshBonesEntry(mesh, list), cursor, fallback);
}

void MeshBoneAddEntry(Entity* mesh, int list, Entity* bone) {
    BoneArray* const bones = MeshBonesEntry(mesh, list);
    if (bones && IsBone(bone)) bones->emplace_back(bone->AsBone());
}

void MeshBoneRemoveEntry(Entity* mesh, int list, Entity* bone) {
    BoneArray* const bones = MeshBonesEntry(mesh, list);
    if (bones && IsBone(bone)) std::erase(*bones, bone->AsBone());
}

void MeshBoneSetEntry(Entity* mesh, int list, int index, Entity* bone) {
    BoneArray* const bones = MeshBonesEntry(mesh, list);
    if (!bones || !IsBone(bone) || index < 0 || index >= std::ssize(*bones)) return;
    (*bones)[index] = bone->AsBone();
}

std::span<int> SpriteIntEntry(Entity* sprite, int id) {
    return Locate<Sprite>(sprite, id).Values<int>();
}

std::span<float> SpriteFloatEntry(Entity* sprite, int id) {
    return Locate<Sprite>(sprite, id).Values<float>();
}

}  // namespace lumora
