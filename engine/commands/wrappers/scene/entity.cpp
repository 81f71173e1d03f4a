#include "engine/commands/wrappers/scene/entity.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/entity_entries.h"
#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/scene/pivot.h"
#include "engine/commands/wrappers/world/global3d.h"

namespace lumora {

template class ObjectWrapper<TEntity, engine::Entity>;

std::shared_ptr<TEntity> TEntity::CopyEntity(Handle<TEntity> new_parent) const {
    if (new_parent.released()) return nullptr;
    return CreateObject(CopyEntityEntry(instance, new_parent->instance));
}

void TEntity::FreeEntity() { FreeEntityEntry(instance); }

void TEntity::FreeEntityList() {
    for (const auto& child : child_list) child->FreeEntityList();
    FreeObject(instance);
}

void TEntity::EntityParent(Handle<TEntity> new_parent, int global) {
    if (!new_parent.released()) EntityParentEntry(instance, new_parent->instance, global);
}

void TEntity::AddParent(Handle<TEntity> new_parent) {
    if (!new_parent.released()) AddParentEntry(instance, new_parent->instance);
}

void TEntity::ListParents(std::vector<std::shared_ptr<TEntity>>& list) const {
    for (auto ancestor = GetParent(); ancestor; ancestor = ancestor->GetParent())
        list.push_back(ancestor);
}

void TEntity::EntityListAdd(const WrapperList& list, Handle<TEntity> child) {
    const std::shared_ptr<TPivot> root = TGlobal3D::root_ent;
    if (list.Is(child_list)) {
        EntityChildAddEntry(instance, decltype(child_list)::kListId, child->instance);
    } else if (list.Is(root->child_list) && instance) {
        EntityChildAddEntry(root->instance, decltype(child_list)::kListId, child->instance);
    } else if (list.Is(entity_list)) {
        EntityListAddEntry(decltype(entity_list)::kListId, instance);
    } else if (list.Is(animate_list)) {
        EntityListAddEntry(decltype(animate_list)::kListId, instance);
    }
}

void TEntity::EntityListRemove(const WrapperList& list, Handle<TEntity> child) {
    const std::shared_ptr<TPivot> root = TGlobal3D::root_ent;
    if (list.Is(child_list)) {
        EntityChildRemoveEntry(instance, decltype(child_list)::kListId, child->instance);
    } else if (list.Is(root->child_list)) {
        EntityChildRemoveEntry(root->instance, decltype(child_list)::kListId, instance);
    } else if (list.Is(entity_list)) {
        EntityListRemoveEntry(decltype(entity_list)::kListId, instance);
    } else if (list.Is(animate_list)) {
        EntityListRemoveEntry(decltype(animate_list)::kListId, instance);
    }
}

// A member, as MirrorList reads every list through its instance.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
bool TEntity::ChildListQueue::Visit(const Visitor& visit) const {
    return entity_list.Visit([&visit](const std::shared_ptr<TEntity>& entity) {
        return entity->child_list.size() == entity->CountChildren() || visit(entity);
    });
}

std::shared_ptr<TEntity> TEntity::GetParent() const { return GetObject(GetParentEntry(instance)); }

int TEntity::CountChildren() const { return CountChildrenEntry(instance); }

std::shared_ptr<TEntity> TEntity::GetChild(int index) const {
    return GetObject(GetChildEntry(instance, index));
}

std::shared_ptr<TEntity> TEntity::FindChild(const std::string& child_name) const {
    return GetObject(FindChildEntry(instance, child_name));
}

int TEntity::CountAllChildren(Handle<TEntity> entity, int count) {
    return CountAllChildrenEntry(entity->instance, count);
}

std::shared_ptr<TEntity> TEntity::GetChildFromAll(int number, int& counter,
                                                  Handle<TEntity> subtree) const {
    if (subtree.released()) return nullptr;
    return GetObject(GetChildFromAllEntry(instance, number, counter, subtree->instance));
}

void TEntity::NameEntity(const std::string& new_name) { NameEntityEntry(instance, new_name); }

void TEntity::PositionEntity(float x, float y, float z, int global) {
    PositionEntityEntry(instance, x, y, z, global);
}

void TEntity::MoveEntity(float x, float y, float z) { MoveEntityEntry(instance, x, y, z); }

void TEntity::TranslateEntity(float x, float y, float z, int global) {
    TranslateEntityEntry(instance, x, y, z, global);
}

void TEntity::ScaleEntity(float x, float y, float z, int global) {
    ScaleEntityEntry(instance, x, y, z, global);
}

void TEntity::RotateEntity(float pitch, float yaw, float roll, int global) {
    RotateEntityEntry(instance, -pitch, yaw, roll, global);
}

void TEntity::TurnEntity(float pitch, float yaw, float roll, int global) {
    TurnEntityEntry(instance, -pitch, yaw, roll, global);
}

void TEntity::PointEntity(Handle<TEntity> target, float roll) {
    PointEntityEntry(instance, target->instance, roll);
}

void TEntity::AlignToVector(float x, float y, float z, int axis, float rate) {
    AlignToVectorEntry(instance, x, y, z, axis, rate);
}

float TEntity::EntityX(int global) const { return EntityXEntry(instance, global); }

float TEntity::EntityY(int global) const { return EntityYEntry(instance, global); }

float TEntity::EntityZ(int global) const { return EntityZEntry(instance, global); }

float TEntity::EntityPitch(int global) const { return 0 - EntityPitchEntry(instance, global); }

float TEntity::EntityYaw(int global) const { return EntityYawEntry(instance, global); }

float TEntity::EntityRoll(int global) const { return EntityRollEntry(instance, global); }

float TEntity::EntityScaleX(int global) const { return EntityScaleXEntry(instance, global); }

float TEntity::EntityScaleY(int global) const { return EntityScaleYEntry(instance, global); }

float TEntity::EntityScaleZ(int global) const { return EntityScaleZEntry(instance, global); }

float TEntity::EntityDistance(Handle<TEntity> other) const {
    return EntityDistanceEntry(instance, other->instance);
}

float TEntity::EntityDistanceSquared(Handle<TEntity> other) const {
    return EntityDistanceSquaredEntry(instance, other->instance);
}

float TEntity::DeltaYaw(Handle<TEntity> target) const {
    return DeltaYawEntry(instance, target->instance);
}

float TEntity::DeltaPitch(Handle<TEntity> target) const {
    return 0 - DeltaPitchEntry(instance, target->instance);
}

float TEntity::GetMatElement(int row, int column) const {
    return GetMatElementEntry(instance, row, column);
}

void TEntity::TFormPoint(float x, float y, float z, Handle<TEntity> source,
                         Handle<TEntity> destination) {
    if (source.released() || destination.released()) return;
    TFormPointEntry(x, y, z, source->instance, destination->instance);
}

void TEntity::TFormVector(float x, float y, float z, Handle<TEntity> source,
                          Handle<TEntity> destination) {
    if (source.released() || destination.released()) return;
    TFormVectorEntry(x, y, z, source->instance, destination->instance);
}

void TEntity::TFormNormal(float x, float y, float z, Handle<TEntity> source,
                          Handle<TEntity> destination) {
    if (source.released() || destination.released()) return;
    TFormNormalEntry(x, y, z, source->instance, destination->instance);
}

float TEntity::TFormedX() { return TFormedXEntry(); }
float TEntity::TFormedY() { return TFormedYEntry(); }
float TEntity::TFormedZ() { return TFormedZEntry(); }

void TEntity::MQ_Update() { MQ_UpdateEntry(instance); }

void TEntity::UpdateMat(int load_identity) { UpdateMatEntry(instance, load_identity); }

void TEntity::UpdateChildren(Handle<TEntity> entity) { UpdateChildrenEntry(entity->instance); }

void TEntity::MQ_GetMatrix(Handle<TMatPtr> result) const {
    MQ_GetMatrixEntry(instance, result->instance);
}

void TEntity::MQ_GetInvMatrix(Handle<TMatPtr> result) const {
    MQ_GetInvMatrixEntry(instance, result->instance);
}

void TEntity::MQ_GetScaleXYZ(float& x, float& y, float& z) const {
    MQ_GetScaleXYZEntry(instance, x, y, z);
}

void TEntity::MQ_Turn(float angle, float x, float y, float z, int global) {
    MQ_TurnEntry(instance, angle, x, y, z, global);
}

void TEntity::EntityColor(float red, float green, float blue, int recursive) {
    EntityColorEntry(instance, red, green, blue, recursive);
}

void TEntity::EntityAlpha(float alpha) { EntityAlphaEntry(instance, alpha); }

void TEntity::EntityShininess(float shininess) { EntityShininessEntry(instance, shininess); }

void TEntity::EntityTexture(Handle<TTexture> texture, int frame, int index) {
    EntityTextureEntry(instance, texture->instance, frame, index);
}

void TEntity::EntityBlend(int blend) { EntityBlendEntry(instance, blend); }

void TEntity::EntityFX(int fx) { EntityFXEntry(instance, fx); }

void TEntity::PaintEntity(Handle<TBrush> paint) { PaintEntityEntry(instance, paint->instance); }

std::shared_ptr<TBrush> TEntity::GetEntityBrush() const {
    return TBrush::CreateObject(GetEntityBrushEntry(instance));
}

void TEntity::EntityOrder(int new_order) { EntityOrderEntry(instance, new_order); }

void TEntity::MeshCullRadius(float radius) { MeshCullRadiusEntry(instance, radius); }

void TEntity::ShowEntity() { ShowEntityEntry(instance); }

void TEntity::HideEntity() { HideEntityEntry(instance); }

int TEntity::Hidden() const { return HiddenEntry(instance); }

}  // namespace lumora
