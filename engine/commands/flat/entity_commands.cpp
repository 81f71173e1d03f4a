#include "engine/commands/commands.h"

#include "engine/commands/entries/entity_entries.h"

namespace lumora {

std::shared_ptr<TPivot> CreatePivot(Handle<TEntity> parent) { return TPivot::CreatePivot(parent); }

std::shared_ptr<TEntity> CopyEntity(Handle<TEntity> entity, Handle<TEntity> parent) {
    return entity->CopyEntity(parent);
}

void FreeEntity(Handle<TEntity> entity) { entity->FreeEntity(); }

void EntityParent(Handle<TEntity> entity, Handle<TEntity> parent, int global) {
    entity->EntityParent(parent, global);
}

std::shared_ptr<TEntity> GetParent(Handle<TEntity> entity) { return entity->GetParent(); }

int CountChildren(Handle<TEntity> entity) { return entity->CountChildren(); }

std::shared_ptr<TEntity> GetChild(Handle<TEntity> entity, int index) {
    return entity->GetChild(index);
}

std::shared_ptr<TEntity> FindChild(Handle<TEntity> entity, const std::string& name) {
    return entity->FindChild(name);
}

void NameEntity(Handle<TEntity> entity, const std::string& name) { entity->NameEntity(name); }

std::string EntityName(Handle<TEntity> entity) { return entity->EntityName(); }

std::string EntityClass(Handle<TEntity> entity) { return entity->EntityClass(); }

void PositionEntity(Handle<TEntity> entity, float x, float y, float z, int global) {
    entity->PositionEntity(x, y, z, global);
}

void MoveEntity(Handle<TEntity> entity, float x, float y, float z) { entity->MoveEntity(x, y, z); }

void TranslateEntity(Handle<TEntity> entity, float x, float y, float z, int global) {
    entity->TranslateEntity(x, y, z, global);
}

void ScaleEntity(Handle<TEntity> entity, float x, float y, float z, int global) {
    entity->ScaleEntity(x, y, z, global);
}

void RotateEntity(Handle<TEntity> entity, float pitch, float yaw, float roll, int global) {
    entity->RotateEntity(pitch, yaw, roll, global);
}

void TurnEntity(Handle<TEntity> entity, float pitch, float yaw, float roll, int global) {
    entity->TurnEntity(pitch, yaw, roll, global);
}

void PointEntity(Handle<TEntity> entity, Handle<TEntity> target, float roll) {
    entity->PointEntity(target, roll);
}

void AlignToVector(Handle<TEntity> entity, float x, float y, float z, int axis, float rate) {
    entity->AlignToVector(x, y, z, axis, rate);
}

float EntityX(Handle<TEntity> entity, int global) { return entity->EntityX(global); }

float EntityY(Handle<TEntity> entity, int global) { return entity->EntityY(global); }

float EntityZ(Handle<TEntity> entity, int global) { return entity->EntityZ(global); }

float EntityPitch(Handle<TEntity> entity, int global) { return entity->EntityPitch(global); }

float EntityYaw(Handle<TEntity> entity, int global) { return entity->EntityYaw(global); }

float EntityRoll(Handle<TEntity> entity, int global) { return entity->EntityRoll(global); }

float EntityScaleX(Handle<TEntity> entity, int global) { return entity->EntityScaleX(global); }

float EntityScaleY(Handle<TEntity> entity, int global) { return entity->EntityScaleY(global); }

float EntityScaleZ(Handle<TEntity> entity, int global) { return entity->EntityScaleZ(global); }

float EntityDistance(Handle<TEntity> entity, Handle<TEntity> other) {
    return entity->EntityDistance(other);
}

float DeltaYaw(Handle<TEntity> entity, Handle<TEntity> target) { return entity->DeltaYaw(target); }

float DeltaPitch(Handle<TEntity> entity, Handle<TEntity> target) {
    return entity->DeltaPitch(target);
}

float* GetEntityMatrix(Handle<TEntity> entity) { return GetEntityMatrixEntry(entity->instance); }

float GetMatElement(Handle<TEntity> entity, int row, int column) {
    return entity->GetMatElement(row, column);
}

void TFormPoint(float x, float y, float z, Handle<TEntity> source, Handle<TEntity> destination) {
    TEntity::TFormPoint(x, y, z, source, destination);
}

void TFormVector(float x, float y, float z, Handle<TEntity> source, Handle<TEntity> destination) {
    TEntity::TFormVector(x, y, z, source, destination);
}

void TFormNormal(float x, float y, float z, Handle<TEntity> source, Handle<TEntity> destination) {
    TEntity::TFormNormal(x, y, z, source, destination);
}

float TFormedX() { return TEntity::TFormedX(); }
float TFormedY() { return TEntity::TFormedY(); }
float TFormedZ() { return TEntity::TFormedZ(); }

void EntityColor(Handle<TEntity> entity, float red, float green, float blue, int recursive) {
    entity->EntityColor(red, green, blue, recursive);
}

void EntityAlpha(Handle<TEntity> entity, float alpha) { entity->EntityAlpha(alpha); }

void EntityShininess(Handle<TEntity> entity, float shininess) {
    entity->EntityShininess(shininess);
}

void EntityTexture(Handle<TEntity> entity, Handle<TTexture> texture, int frame, int index) {
    entity->EntityTexture(texture, frame, index);
}

void EntityBlend(Handle<TEntity> entity, int blend) { entity->EntityBlend(blend); }

void EntityFX(Handle<TEntity> entity, int fx) { entity->EntityFX(fx); }

void PaintEntity(Handle<TEntity> entity, Handle<TBrush> brush) { entity->PaintEntity(brush); }

std::shared_ptr<TBrush> GetEntityBrush(Handle<TEntity> entity) { return entity->GetEntityBrush(); }

void EntityOrder(Handle<TEntity> entity, int order) { entity->EntityOrder(order); }

void MeshCullRadius(Handle<TEntity> entity, float radius) { entity->MeshCullRadius(radius); }

void ShowEntity(Handle<TEntity> entity) { entity->ShowEntity(); }

void HideEntity(Handle<TEntity> entity) { entity->HideEntity(); }

}  // namespace lumora
