#include "engine/core/action/action.h"
#include "engine/core/scene/entity.h"
#include "engine/core/world/global3d.h"

namespace lumora::engine {
namespace {

Registry<Entity>& ChildrenOf(Entity* parent) {
    return (parent ? parent : Global3D::root_ent)->child_list;
}

}  // namespace

Entity::~Entity() {
    for (Action* action : actions) action->Finish();
}

void Entity::EnterScene(std::string_view new_class_name, Entity* new_parent) {
    class_name = new_class_name;
    AddParent(ParentOrDefault(new_parent));
    entity_list.AppendOnce(*this);
    MQ_Update();
}

void Entity::FreeEntity() {
    if (!store.Owns(*this)) return;
    RegistryBase::RemoveEverywhere(*this);
    for (Entity* child : child_list) child->FreeEntity();
    store.Free(*this);
}

void Entity::AddParent(Entity* new_parent) {
    if (!AcceptsParent(new_parent)) return;
    Attach(new_parent);
    if (new_parent) mat = new_parent->mat;
}

Entity* Entity::ParentOrDefault(Entity* new_parent) const {
    return !new_parent && NamesRootAsParent() ? Global3D::root_ent : new_parent;
}

bool Entity::AcceptsParent(const Entity* new_parent) const {
    for (const Entity* ancestor = new_parent; ancestor; ancestor = ancestor->parent) {
        if (ancestor == this) return false;
    }
    return this != Global3D::root_ent;
}

void Entity::Attach(Entity* new_parent) {
    ChildrenOf(parent).Remove(*this);
    parent = new_parent;
    ChildrenOf(new_parent).AppendOnce(*this);
}

Entity* Entity::FindChild(std::string_view child_name) const {
    for (Entity* child : child_list) {
        if (child->name == child_name) return child;
        if (Entity* const found = child->FindChild(child_name)) return found;
    }
    return nullptr;
}

int Entity::CountAllChildren(int count) const {
    for (const Entity* child : child_list) count = child->CountAllChildren(count + 1);
    return count;
}

Entity* Entity::GetChildFromAll(int n, int& counter, const Entity* subtree) const {
    Entity* found = nullptr;
    for (Entity* child : (subtree ? subtree : this)->child_list) {
        if (++counter == n) return child;
        if (!found) found = child->GetChildFromAll(n, counter);
    }
    return found;
}

int Entity::Hidden() const {
    for (const Entity* entity = this; entity; entity = entity->parent) {
        if (entity->hide == 1) return 1;
    }
    return 0;
}

}  // namespace lumora::engine
