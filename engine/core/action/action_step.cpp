#include "engine/core/action/action_step.h"

#include <cmath>
#include <optional>

#include "engine/core/action/action.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/vector.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {
namespace {

constexpr int kGlobal = 1;
constexpr double kFullColor = 255;

bool HasRoomForStep(double remaining, float rate) { return remaining > 0 && remaining >= rate; }

/// The part of `way` that is `rate` long, if there is that much of it.
std::optional<Vector> StraightStep(const Vector& way, float rate) {
    const float length = way.Length();
    if (!HasRoomForStep(length, rate)) return std::nullopt;
    return way * rate / length;
}

/// The same for three separate quantities, whose changes add up to `rate`.
std::optional<Vector> SharedStep(const Vector& change, float rate) {
    const float sum = std::abs(change.x) + std::abs(change.y) + std::abs(change.z);
    if (!HasRoomForStep(sum, rate)) return std::nullopt;
    return change * rate / sum;
}

Vector Parameters(const Action& action) { return {action.a, action.b, action.c}; }

void SetParameters(Action& action, const Vector& values) {
    action.a = values.x;
    action.b = values.y;
    action.c = values.z;
}

void TranslateInWorld(Entity& entity, const Vector& offset) {
    const Vector local = Entity::TFormVector(offset.x, offset.y, offset.z, nullptr, entity.parent);
    entity.TranslateEntity(local.x, local.y, local.z);
}

bool MoveBy(Entity& entity, Action& action) {
    const auto step = StraightStep(Parameters(action), action.rate);
    if (!step) return false;
    SetParameters(action, Parameters(action) - *step);
    entity.MoveEntity(step->x, step->y, step->z);
    return true;
}

bool TurnBy(Entity& entity, Action& action) {
    const auto step = SharedStep(Parameters(action), action.rate);
    if (!step) return false;
    SetParameters(action, Parameters(action) - *step);
    entity.TurnEntity(step->x, step->y, step->z);
    return true;
}

bool Drift(Entity& entity, const Vector& offset) {
    const Vector next = entity.WorldPosition() + offset;
    entity.PositionEntity(next.x, next.y, next.z, kGlobal);
    return true;
}

bool MoveTo(Entity& entity, const Vector& goal, float rate) {
    const auto step = StraightStep(goal - entity.WorldPosition(), rate);
    if (step) TranslateInWorld(entity, *step);
    return step.has_value();
}

bool TurnTo(Entity& entity, const Vector& goal, float rate) {
    const Vector angles{entity.EntityPitch(kGlobal), entity.EntityYaw(kGlobal),
                        entity.EntityRoll(kGlobal)};
    const auto step = SharedStep(goal - angles, rate);
    if (!step) return false;
    const Vector next = angles + *step;
    entity.RotateEntity(next.x, next.y, next.z, kGlobal);
    return true;
}

bool ScaleTo(Entity& entity, const Vector& goal, float rate) {
    const Vector scale{entity.sx, entity.sy, entity.sz};
    const auto step = SharedStep(goal - scale, rate);
    if (!step) return false;
    const Vector next = scale + *step;
    entity.ScaleEntity(next.x, next.y, next.z);
    return true;
}

bool FadeTo(Entity& entity, float goal, float rate) {
    const float change = goal - entity.brush.alpha;
    if (rate > std::abs(change)) return false;
    entity.EntityAlpha(entity.brush.alpha + std::copysign(rate, change));
    return true;
}

bool ColorTo(Entity& entity, const Vector& goal, float rate) {
    const Vector unit{entity.brush.red, entity.brush.green, entity.brush.blue};
    const auto change = [&](int channel) { return goal[channel] - unit[channel] * kFullColor; };
    const double sum = std::abs(change(0)) + std::abs(change(1)) + std::abs(change(2));
    if (!HasRoomForStep(sum, rate)) return false;
    const auto next = [&](int channel) {
        return static_cast<float>(unit[channel] * kFullColor + change(channel) * rate / sum);
    };
    entity.EntityColor(next(0), next(1), next(2));
    return true;
}

bool FollowPoint(Entity& entity, const Entity& target, const Vector& point, float rate) {
    const Matrix& space = target.mat;
    MoveTo(entity, space.TransformVec(point, /*translate=*/true), rate);
    TurnTo(entity, {space.GetPitch(), space.GetYaw(), space.GetRoll()}, rate);
    return true;
}

bool FollowDistance(Entity& entity, const Entity& target, float distance, float rate) {
    entity.PointEntity(target);
    const float excess = entity.EntityDistance(target) - distance;
    if (std::abs(excess) >= rate) entity.MoveEntity(0, 0, std::copysign(rate, excess));
    return true;
}

bool Coast(Entity& entity, Action& action) {
    const Vector motion = entity.WorldPosition() - Parameters(action);
    SetParameters(action, entity.WorldPosition());
    TranslateInWorld(entity, motion * action.rate);
    return true;
}

}  // namespace

bool StepAction(Action& action) {
    if (!action.ent) return false;
    Entity& entity = *action.ent;
    const Entity* const target = action.target;
    const Vector values = Parameters(action);
    const float rate = action.rate;
    switch (static_cast<ActionType>(action.act)) {
        case ActionType::kMoveBy: return MoveBy(entity, action);
        case ActionType::kTurnBy: return TurnBy(entity, action);
        case ActionType::kDrift: return Drift(entity, values);
        case ActionType::kMoveTo: return MoveTo(entity, values, rate);
        case ActionType::kTurnTo: return TurnTo(entity, values, rate);
        case ActionType::kScaleTo: return ScaleTo(entity, values, rate);
        case ActionType::kFadeTo: return FadeTo(entity, action.a, rate);
        case ActionType::kColorTo: return ColorTo(entity, values, rate);
        case ActionType::kFollowPoint: return target && FollowPoint(entity, *target, values, rate);
        case ActionType::kFollowDistance:
            return target && FollowDistance(entity, *target, action.a, rate);
        case ActionType::kInertia: return Coast(entity, action);
        default: return true;
    }
}

}  // namespace lumora::engine
