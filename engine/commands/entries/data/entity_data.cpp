#include "engine/commands/entries/data/entity_data.h"

#include "engine/commands/entries/data/member_table.h"
#include "engine/commands/entries/data/statics.h"
#include "engine/commands/entries/entity_entries.h"
#include "engine/core/scene/entity.h"
#include "engine/core/scene/pivot.h"

namespace lumora {

using engine::Entity;

template <>
MemberTable<Entity> DescribeMembers() {
    return {
        {20, "order", &Entity::order},
        {22, "hide", &Entity::hide},
        {27, "anim", &Entity::anim},
        {28, "anim_render", &Entity::anim_render},
        {29, "anim_mode", &Entity::anim_mode},
        {32, "anim_seq", &Entity::anim_seq},
        {33, "anim_trans", &Entity::anim_trans},
        {34, "anim_dir", &Entity::anim_dir},
        {35, "anim_seqs_first", &Entity::anim_seqs_first},
        {36, "anim_seqs_last", &Entity::anim_seqs_last},
        {37, "no_seqs", &Entity::no_seqs},
        {38, "anim_update", &Entity::anim_update},
        {39, "anim_list", &Entity::anim_list},
        {40, "collision_type", &Entity::collision_type},
        {49, "no_collisions", &Entity::no_collisions},
        {69, "pick_mode", &Entity::pick_mode},
        {70, "obscurer", &Entity::obscurer},
        {6, "px", &Entity::px},
        {7, "py", &Entity::py},
        {8, "pz", &Entity::pz},
        {9, "sx", &Entity::sx},
        {10, "sy", &Entity::sy},
        {11, "sz", &Entity::sz},
        {12, "rx", &Entity::rx},
        {13, "ry", &Entity::ry},
        {14, "rz", &Entity::rz},
        {15, "qw", &Entity::qw},
        {16, "qx", &Entity::qx},
        {17, "qy", &Entity::qy},
        {18, "qz", &Entity::qz},
        {21, "alpha_order", &Entity::alpha_order},
        {23, "cull_radius", &Entity::cull_radius},
        {30, "anim_time", &Entity::anim_time},
        {31, "anim_speed", &Entity::anim_speed},
        {41, "radius_x", &Entity::radius_x},
        {42, "radius_y", &Entity::radius_y},
        {43, "box_x", &Entity::box_x},
        {44, "box_y", &Entity::box_y},
        {45, "box_z", &Entity::box_z},
        {46, "box_w", &Entity::box_w},
        {47, "box_h", &Entity::box_h},
        {48, "box_d", &Entity::box_d},
        {24, "name", &Entity::name},
        {25, "class_name", &Entity::class_name},
        {3, "parent", [](Entity& entity) { return GetParentEntry(&entity); }},
        {4, "mat", &Entity::mat},
        {5, "rotmat", &Entity::rotmat},
        {19, "brush", &Entity::brush},
        {2, "child_list", &Entity::child_list},
        {1, "entity_list", &Entity::entity_list},
        {26, "animate_list", &Entity::animate_list},
        {51, "prev_x", &Entity::prev_x, dump::kHidden},
        {52, "prev_y", &Entity::prev_y, dump::kHidden},
        {53, "prev_z", &Entity::prev_z, dump::kHidden},
        {54, "resp_x", &Entity::resp_x, dump::kHidden},
        {55, "resp_y", &Entity::resp_y, dump::kHidden},
        {56, "resp_z", &Entity::resp_z, dump::kHidden},
        {61, "prev_mat", &Entity::prev_mat, dump::kHidden},
        {62, "collision_moving", &Entity::collision_moving, dump::kHidden},
        {71, "tformed_x", &Entity::tformed_x},
        {72, "tformed_y", &Entity::tformed_y},
        {73, "tformed_z", &Entity::tformed_z},
    };
}

/// A pivot has no members of its own; the table gives its dumps their heading.
template <>
MemberTable<engine::Pivot> DescribeMembers() {
    return {};
}

std::span<int> EntityIntEntry(Entity* entity, int id) {
    return Locate<Entity>(entity, id).Values<int>();
}

std::span<float> EntityFloatEntry(Entity* entity, int id) {
    return Locate<Entity>(entity, id).Values<float>();
}

const char* EntityStringEntry(Entity* entity, int id) { return Locate<Entity>(entity, id).Text(); }

void EntitySetStringEntry(Entity* entity, int id, const std::string& text) {
    Locate<Entity>(entity, id).SetText(text);
}

Entity* EntityParentPointerEntry(Entity* entity, int id) {
    return Locate<Entity>(entity, id).Target<Entity>();
}

engine::Brush* EntityBrushEntry(Entity* entity, int id) {
    return Locate<Entity>(entity, id).Target<engine::Brush>();
}

engine::Matrix* EntityMatrixEntry(Entity* entity, int id) {
    return Locate<Entity>(entity, id).Field<engine::Matrix>();
}

Entity* EntityListItemEntry(int class_id, int list, int* cursor, Entity* fallback) {
    return LocateStatic(class_id, list).NextItem<Entity>(cursor, fallback);
}

void EntityListAddEntry(int list, Entity* entity) {
    LocateStatic(class_id::kEntity, list).Append(entity);
}

void EntityListRemoveEntry(int list, Entity* entity) {
    LocateStatic(class_id::kEntity, list).Remove(entity);
}

namespace {

/// The child list, if that is what `list` names: the class's registries are not the entity's own.
Storage Children(Entity* entity, int list) {
    const Storage storage = Locate<Entity>(entity, list);
    return entity && storage.Field<engine::Registry<Entity>>() == &entity->child_list ? storage
                                                                                      : Storage();
}

bool IsOrHolds(const Entity& top, const Entity* wanted) {
    return &top == wanted || top.child_list.FindIf([wanted](const Entity& child) {
        return IsOrHolds(child, wanted);
    });
}

}  // namespace

int EntityChildCountEntry(Entity* entity, int list) { return Children(entity, list).ListCount(); }

Entity* EntityChildItemEntry(Entity* entity, int list, int* cursor, Entity* fallback) {
    return Children(entity, list).NextItem<Entity>(cursor, fallback);
}

void EntityChildAddEntry(Entity* entity, int list, Entity* child) {
    if (child && !IsOrHolds(*child, entity)) Children(entity, list).Append(child);
}

void EntityChildRemoveEntry(Entity* entity, int list, Entity* child) {
    Children(entity, list).Remove(child);
}

}  // namespace lumora
