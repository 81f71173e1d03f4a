#include <tuple>

#include "engine/core/scene/entity.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {

Entity* Entity::Copies::Of(const Entity* source) const {
    for (const auto& [original, copy] : pairs) {
        if (original == source) return copy;
    }
    return nullptr;
}

Entity* Entity::CopyEntity(Entity* new_parent) {
    return CopySubtree(new_parent, Geometry::kShared);
}

Entity* Entity::CopySubtree(Entity* new_parent, Geometry geometry) {
    Copies copies;
    Entity* const copy = CopyBranch(new_parent, geometry, copies);
    if (!copy) return nullptr;
    copy->MQ_Update();
    copy->ApplyTo(/*recursive=*/1, [](Entity& entity) { entity.RememberPosition(); });
    return copy;
}

Entity* Entity::CopyBranch(Entity* new_parent, Geometry geometry, Copies& copies) {
    if (!AsMesh()) geometry = Geometry::kShared;
    Entity* const copy =
        geometry == Geometry::kOwn ? AsMesh()->DuplicateWithOwnSurfaces() : Duplicate();
    if (!copy) return nullptr;

    // The children come first, so that a copy placed inside this subtree is not copied itself.
    for (Entity* child : child_list) {
        if (Entity* const child_copy = child->CopyBranch(copy, geometry, copies)) {
            copies.pairs.emplace_back(child, child_copy);
        }
    }
    copy->Attach(copy->ParentOrDefault(new_parent));
    entity_list.Append(*copy);

    copy->name = name;
    copy->class_name = class_name;
    copy->order = order;
    copy->TakePlacement(*this);
    copy->TakeContactSettings(*this);
    copy->FinishCopy(*this, copies);
    return copy;
}

void Entity::TakePlacement(const Entity& source) {
    const auto placement = [](auto& e) {
        return std::tie(e.rotmat, e.px, e.py, e.pz, e.sx, e.sy, e.sz, e.rx, e.ry, e.rz, e.qw, e.qx,
                        e.qy, e.qz);
    };
    placement(*this) = placement(source);
}

void Entity::TakeContactSettings(const Entity& source) {
    const auto settings = [](auto& e) {
        return std::tie(e.cull_radius, e.collision_type, e.radius_x, e.radius_y, e.box_x, e.box_y,
                        e.box_z, e.box_w, e.box_h, e.box_d, e.pick_mode, e.obscurer);
    };
    settings(*this) = settings(source);
    if (collision_type > 0 && collision_type < kCollisionTypes) {
        collision_type_list[collision_type].Append(*this);
    }
    if (pick_mode != 0) pick_list.Append(*this);
}

}  // namespace lumora::engine
