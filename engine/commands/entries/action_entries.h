#pragma once

#include "engine/core/action/action.h"
#include "engine/core/base/flags.h"
#include "engine/core/math/vector.h"
#include "engine/core/scene/entity.h"

namespace lumora {

inline engine::Action* CreateActionEntry(engine::Entity* entity, engine::ActionType type,
                                         const engine::Vector& values, float rate,
                                         engine::Entity* target = nullptr) {
    if (!entity) return nullptr;
    return engine::Action::CreateAction(*entity, engine::Bits(type), target, values.x, values.y,
                                        values.z, rate);
}

inline engine::Action* CreateMoveByActionEntry(engine::Entity* entity, float x, float y, float z,
                                               float rate) {
    return CreateActionEntry(entity, engine::ActionType::kMoveBy, {x, y, z}, rate);
}

inline engine::Action* CreateMoveToActionEntry(engine::Entity* entity, float x, float y, float z,
                                               float rate) {
    return CreateActionEntry(entity, engine::ActionType::kMoveTo, {x, y, z}, rate);
}

inline engine::Action* CreateTurnByActionEntry(engine::Entity* entity, float pitch, float yaw,
                                               float roll, float rate) {
    return CreateActionEntry(entity, engine::ActionType::kTurnBy, {pitch, yaw, roll}, rate);
}

inline engine::Action* CreateTurnToActionEntry(engine::Entity* entity, float pitch, float yaw,
                                               float roll, float rate) {
    return CreateActionEntry(entity, engine::ActionType::kTurnTo, {pitch, yaw, roll}, rate);
}

inline engine::Action* CreateScaleToActionEntry(engine::Entity* entity, float x, float y, float z,
                                                float rate) {
    return CreateActionEntry(entity, engine::ActionType::kScaleTo, {x, y, z}, rate);
}

inline engine::Action* CreateFadeToActionEntry(engine::Entity* entity, float alpha, float rate) {
    return CreateActionEntry(entity, engine::ActionType::kFadeTo, {alpha}, rate);
}

inline engine::Action* CreateColorToActionEntry(engine::Entity* entity, float red, float green,
                                                float blue, float rate) {
    return CreateActionEntry(entity, engine::ActionType::kColorTo, {red, green, blue}, rate);
}

inline engine::Action* CreateDriftActionEntry(engine::Entity* entity, float x, float y, float z) {
    return CreateActionEntry(entity, engine::ActionType::kDrift, {x, y, z}, /*rate=*/0);
}

inline engine::Action* CreateFollowPointActionEntry(engine::Entity* entity, engine::Entity* target,
                                                    float x, float y, float z, float rate) {
    if (!target) return nullptr;
    return CreateActionEntry(entity, engine::ActionType::kFollowPoint, {x, y, z}, rate, target);
}

inline engine::Action* CreateFollowDistanceActionEntry(engine::Entity* entity,
                                                       engine::Entity* target, float distance,
                                                       float rate) {
    if (!target) return nullptr;
    return CreateActionEntry(entity, engine::ActionType::kFollowDistance, {distance}, rate, target);
}

inline engine::Action* CreateInertiaActionEntry(engine::Entity* entity, float rate) {
    if (!entity) return nullptr;
    return CreateActionEntry(entity, engine::ActionType::kInertia, entity->WorldPosition(), rate);
}

inline void AppendActionEntry(engine::Action* action, engine::Action* other) {
    if (action && other) action->AppendAction(*other);
}

inline void EndActionEntry(engine::Action* action) {
    if (action) action->EndAction();
}

inline void FreeActionEntry(engine::Action* action) {
    if (action) action->FreeAction();
}

inline void AbandonActionEntry(engine::Action* action) {
    if (action) action->Abandon();
}

}  // namespace lumora
