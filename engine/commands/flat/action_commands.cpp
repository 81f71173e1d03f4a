#include "engine/commands/commands.h"

#include "engine/commands/entries/action_entries.h"

namespace lumora {

std::shared_ptr<TAction> CreateMoveByAction(Handle<TEntity> entity, float x, float y, float z,
                                            float rate) {
    return TAction::CreateObject(CreateMoveByActionEntry(entity->instance, x, y, z, rate));
}

std::shared_ptr<TAction> CreateMoveToAction(Handle<TEntity> entity, float x, float y, float z,
                                            float rate) {
    return TAction::CreateObject(CreateMoveToActionEntry(entity->instance, x, y, z, rate));
}

std::shared_ptr<TAction> CreateTurnByAction(Handle<TEntity> entity, float pitch, float yaw,
                                            float roll, float rate) {
    return TAction::CreateObject(CreateTurnByActionEntry(entity->instance, pitch, yaw, roll, rate));
}

std::shared_ptr<TAction> CreateTurnToAction(Handle<TEntity> entity, float pitch, float yaw,
                                            float roll, float rate) {
    return TAction::CreateObject(CreateTurnToActionEntry(entity->instance, pitch, yaw, roll, rate));
}

std::shared_ptr<TAction> CreateScaleToAction(Handle<TEntity> entity, float x, float y, float z,
                                             float rate) {
    return TAction::CreateObject(CreateScaleToActionEntry(entity->instance, x, y, z, rate));
}

std::shared_ptr<TAction> CreateFadeToAction(Handle<TEntity> entity, float alpha, float rate) {
    return TAction::CreateObject(CreateFadeToActionEntry(entity->instance, alpha, rate));
}

std::shared_ptr<TAction> CreateColorToAction(Handle<TEntity> entity, float red, float green,
                                             float blue, float rate) {
    return TAction::CreateObject(
        CreateColorToActionEntry(entity->instance, red, green, blue, rate));
}

std::shared_ptr<TAction> CreateDriftAction(Handle<TEntity> entity, float x, float y, float z) {
    return TAction::CreateObject(CreateDriftActionEntry(entity->instance, x, y, z));
}

std::shared_ptr<TAction> CreateFollowPointAction(Handle<TEntity> entity, Handle<TEntity> target,
                                                 float x, float y, float z, float rate) {
    return TAction::CreateObject(
        CreateFollowPointActionEntry(entity->instance, target->instance, x, y, z, rate));
}

std::shared_ptr<TAction> CreateFollowDistanceAction(Handle<TEntity> entity, Handle<TEntity> target,
                                                    float distance, float rate) {
    return TAction::CreateObject(
        CreateFollowDistanceActionEntry(entity->instance, target->instance, distance, rate));
}

std::shared_ptr<TAction> CreateInertiaAction(Handle<TEntity> entity, float rate) {
    return TAction::CreateObject(CreateInertiaActionEntry(entity->instance, rate));
}

void AppendAction(Handle<TAction> action, Handle<TAction> next) { action->AppendAction(next); }

void EndAction(Handle<TAction> action) { action->EndAction(); }

void FreeAction(Handle<TAction> action) { action->FreeAction(); }

}  // namespace lumora
