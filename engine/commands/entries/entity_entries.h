#pragma once

#include <string>

#include "engine/core/scene/entity.h"
#include "engine/core/scene/pivot.h"
#include "engine/core/world/global3d.h"

namespace lumora {

inline engine::Entity* CreatePivotEntry(engine::Entity* parent) {
    return engine::Pivot::CreatePivot(parent);
}

inline engine::Entity* CopyEntityEntry(engine::Entity* entity, engine::Entity* parent) {
    return entity ? entity->CopyEntity(parent) : nullptr;
}

inline void FreeEntityEntry(engine::Entity* entity) {
    if (entity) entity->FreeEntity();
}

inline void EntityParentEntry(engine::Entity* entity, engine::Entity* parent, int global) {
    if (entity) entity->EntityParent(parent, global != 0);
}

inline void AddParentEntry(engine::Entity* entity, engine::Entity* parent) {
    if (entity) entity->AddParent(parent);
}

/// The scene root counts as no parent.
inline engine::Entity* GetParentEntry(engine::Entity* entity) {
    engine::Entity* const parent = entity ? entity->GetParent() : nullptr;
    return parent == engine::Global3D::root_ent ? nullptr : parent;
}

inline int CountChildrenEntry(engine::Entity* entity) {
    return entity ? entity->CountChildren() : 0;
}

inline engine::Entity* GetChildEntry(engine::Entity* entity, int index) {
    return entity ? entity->GetChild(index) : nullptr;
}

inline engine::Entity* FindChildEntry(engine::Entity* entity, const std::string& child_name) {
    return entity ? entity->FindChild(child_name) : nullptr;
}

inline int CountAllChildrenEntry(engine::Entity* entity, int count) {
    return entity ? entity->CountAllChildren(count) : 0;
}

inline engine::Entity* GetChildFromAllEntry(engine::Entity* entity, int number, int& counter,
                                            engine::Entity* subtree) {
    return entity ? entity->GetChildFromAll(number, counter, subtree) : nullptr;
}

inline void NameEntityEntry(engine::Entity* entity, const std::string& new_name) {
    if (entity) entity->NameEntity(new_name);
}

inline const char* EntityNameEntry(engine::Entity* entity) {
    return entity ? entity->name.c_str() : "";
}

inline const char* EntityClassEntry(engine::Entity* entity) {
    return entity ? entity->class_name.c_str() : "";
}

inline void PositionEntityEntry(engine::Entity* entity, float x, float y, float z, int global) {
    if (entity) entity->PositionEntity(x, y, z, global != 0);
}

inline void MoveEntityEntry(engine::Entity* entity, float x, float y, float z) {
    if (entity) entity->MoveEntity(x, y, z);
}

inline void TranslateEntityEntry(engine::Entity* entity, float x, float y, float z,
                                 int /*global*/) {
    if (entity) entity->TranslateEntity(x, y, z);
}

inline void ScaleEntityEntry(engine::Entity* entity, float x, float y, float z, int global) {
    if (entity) entity->ScaleEntity(x, y, z, global != 0);
}

inline void RotateEntityEntry(engine::Entity* entity, float pitch, float yaw, float roll,
                              int global) {
    if (entity) entity->RotateEntity(pitch, yaw, roll, global != 0);
}

inline void TurnEntityEntry(engine::Entity* entity, float pitch, float yaw, float roll,
                            int global) {
    if (entity) entity->TurnEntity(pitch, yaw, roll, global != 0);
}

inline void PointEntityEntry(engine::Entity* entity, engine::Entity* target, float roll) {
    if (entity && target) entity->PointEntity(*target, roll);
}

inline void AlignToVectorEntry(engine::Entity* entity, float x, float y, float z, int axis,
                               float rate) {
    if (entity) entity->AlignToVector(x, y, z, axis, rate);
}

inline float EntityXEntry(engine::Entity* entity, int global) {
    return entity ? entity->EntityX(global != 0) : 0;
}

inline float EntityYEntry(engine::Entity* entity, int global) {
    return entity ? entity->EntityY(global != 0) : 0;
}

inline float EntityZEntry(engine::Entity* entity, int global) {
    return entity ? entity->EntityZ(global != 0) : 0;
}

inline float EntityPitchEntry(engine::Entity* entity, int global) {
    return entity ? entity->EntityPitch(global != 0) : 0;
}

inline float EntityYawEntry(engine::Entity* entity, int global) {
    return entity ? entity->EntityYaw(global != 0) : 0;
}

inline float EntityRollEntry(engine::Entity* entity, int global) {
    return entity ? entity->EntityRoll(global != 0) : 0;
}

inline float EntityScaleXEntry(engine::Entity* entity, int global) {
    return entity ? entity->EntityScaleX(global != 0) : 0;
}

inline float EntityScaleYEntry(engine::Entity* entity, int global) {
    return entity ? entity->EntityScaleY(global != 0) : 0;
}

inline float EntityScaleZEntry(engine::Entity* entity, int global) {
    return entity ? entity->EntityScaleZ(global != 0) : 0;
}

inline float EntityDistanceEntry(engine::Entity* entity, engine::Entity* other) {
    return entity && other ? entity->EntityDistance(*other) : 0;
}

inline float EntityDistanceSquaredEntry(engine::Entity* entity, engine::Entity* other) {
    return entity && other ? entity->EntityDistanceSquared(*other) : 0;
}

inline float DeltaYawEntry(engine::Entity* entity, engine::Entity* target) {
    return entity && target ? entity->DeltaYaw(*target) : 0;
}

inline float DeltaPitchEntry(engine::Entity* entity, engine::Entity* target) {
    return entity && target ? entity->DeltaPitch(*target) : 0;
}

/// The 16 floats of the world matrix.
inline float* GetEntityMatrixEntry(engine::Entity* entity) {
    return entity ? entity->GetMatrixAddress().data() : nullptr;
}

inline float GetMatElementEntry(engine::Entity* entity, int row, int column) {
    constexpr int kSize = engine::Matrix::kSize;
    const bool inside = row >= 0 && row < kSize && column >= 0 && column < kSize;
    return entity && inside ? entity->mat(row, column) : 0;
}

inline void TFormPointEntry(float x, float y, float z, engine::Entity* source,
                            engine::Entity* destination) {
    engine::Entity::TFormPoint(x, y, z, source, destination);
}

inline void TFormVectorEntry(float x, float y, float z, engine::Entity* source,
                             engine::Entity* destination) {
    engine::Entity::TFormVector(x, y, z, source, destination);
}

inline void TFormNormalEntry(float x, float y, float z, engine::Entity* source,
                             engine::Entity* destination) {
    engine::Entity::TFormNormal(x, y, z, source, destination);
}

inline float TFormedXEntry() { return engine::Entity::TFormedX(); }
inline float TFormedYEntry() { return engine::Entity::TFormedY(); }
inline float TFormedZEntry() { return engine::Entity::TFormedZ(); }

inline void MQ_UpdateEntry(engine::Entity* entity) {
    if (entity) entity->MQ_Update();
}

inline void UpdateMatEntry(engine::Entity* entity, int load_identity) {
    if (entity) entity->UpdateMat(load_identity != 0);
}

inline void UpdateChildrenEntry(engine::Entity* entity) {
    if (entity) engine::Entity::UpdateChildren(*entity);
}

inline void MQ_SetMatrixEntry(engine::Entity* entity, engine::Matrix* world) {
    if (entity && world) entity->MQ_SetMatrix(*world);
}

inline void MQ_GetMatrixEntry(engine::Entity* entity, engine::Matrix* result) {
    if (entity && result) *result = entity->MQ_GetMatrix();
}

inline void MQ_GetInvMatrixEntry(engine::Entity* entity, engine::Matrix* result) {
    if (entity && result) *result = entity->MQ_GetInvMatrix();
}

inline void MQ_GetScaleXYZEntry(engine::Entity* entity, float& x, float& y, float& z) {
    if (!entity) return;
    const engine::Vector scale = entity->MQ_GetScaleXYZ();
    x = scale.x;
    y = scale.y;
    z = scale.z;
}

inline void MQ_TurnEntry(engine::Entity* entity, float angle, float x, float y, float z,
                         int global) {
    if (entity) entity->MQ_Turn(angle, x, y, z, global);
}

inline void EntityColorEntry(engine::Entity* entity, float red, float green, float blue,
                             int recursive) {
    if (entity) entity->EntityColor(red, green, blue, recursive);
}

inline void EntityAlphaEntry(engine::Entity* entity, float alpha) {
    if (entity) entity->EntityAlpha(alpha);
}

inline void EntityShininessEntry(engine::Entity* entity, float shininess) {
    if (entity) entity->EntityShininess(shininess);
}

inline void EntityTextureEntry(engine::Entity* entity, engine::Texture* texture, int frame,
                               int index) {
    if (entity && texture) entity->EntityTexture(*texture, frame, index);
}

inline void EntityBlendEntry(engine::Entity* entity, int blend) {
    if (entity) entity->EntityBlend(blend);
}

inline void EntityFXEntry(engine::Entity* entity, int fx) {
    if (entity) entity->EntityFX(fx);
}

inline void PaintEntityEntry(engine::Entity* entity, engine::Brush* paint) {
    if (entity && paint) entity->PaintEntity(*paint);
}

inline engine::Brush* GetEntityBrushEntry(engine::Entity* entity) {
    return entity ? entity->GetEntityBrush() : nullptr;
}

inline void EntityOrderEntry(engine::Entity* entity, int new_order) {
    if (entity) entity->EntityOrder(new_order);
}

inline void MeshCullRadiusEntry(engine::Entity* entity, float radius) {
    if (entity) entity->cull_radius = -radius;
}

inline void ShowEntityEntry(engine::Entity* entity) {
    if (entity) entity->ShowEntity();
}

inline void HideEntityEntry(engine::Entity* entity) {
    if (entity) entity->HideEntity();
}

inline int HiddenEntry(engine::Entity* entity) { return entity ? entity->Hidden() : 0; }

}  // namespace lumora
