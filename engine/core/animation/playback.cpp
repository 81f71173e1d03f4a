// How the time of an animation moves from one world update to the next.
#include <cmath>
#include <optional>

#include "engine/core/animation/animation.h"
#include "engine/core/animation/animation_modes.h"
#include "engine/core/base/flags.h"
#include "engine/core/math/numeric.h"
#include "engine/core/scene/entity.h"
#include "engine/core/world/global3d.h"

namespace lumora::engine {
namespace {

constexpr int kForward = 1;
constexpr int kBackward = -1;

/// A time that leaves by one end comes in by the other; whole laps end where they left. So a time
/// after the range lands above its first frame, and one before it below its last.
float Wrapped(double time, FrameRange range) {
    const double length = range.Length();
    const auto first = static_cast<float>(range.first), last = static_cast<float>(range.last);
    if (length < 1 || !std::isfinite(time)) return first;
    if (time > range.last) {
        const double beyond = std::fmod(time - range.last, length);
        const auto wrapped = static_cast<float>(range.first + beyond);
        return beyond > 0 && wrapped > first ? wrapped : last;  // The two ends are one place.
    }
    if (time < range.first) {
        const double short_by = std::fmod(range.first - time, length);
        const auto wrapped = static_cast<float>(range.last - short_by);
        return short_by > 0 && wrapped < last ? wrapped : first;
    }
    return static_cast<float>(time);
}

void AdvancePingPong(Entity& entity, float step, FrameRange range) {
    if (entity.anim_dir == kForward) {
        if (entity.anim_time + step <= static_cast<float>(range.last)) {
            entity.anim_time += step;
            return;
        }
        entity.anim_dir = kBackward;
    }
    if (entity.anim_dir != kBackward) return;
    if (entity.anim_time - step >= static_cast<float>(range.first)) {
        entity.anim_time -= step;
    } else {
        entity.anim_dir = kForward;
    }
}

void AdvanceOnce(Entity& entity, float step, FrameRange range) {
    const auto first = static_cast<float>(range.first);
    const auto last = static_cast<float>(range.last);
    entity.anim_time += step;
    if (entity.anim_time >= first && entity.anim_time <= last) return;
    entity.anim_time = entity.anim_time > last ? last : first;
    entity.anim_mode = Bits(AnimMode::kStopped);
}

void Advance(Entity& entity, FrameRange range) {
    const float step = entity.anim_speed * Global3D::anim_speed;
    switch (static_cast<AnimMode>(entity.anim_mode)) {
        case AnimMode::kStopped: entity.anim_update = 0; break;
        case AnimMode::kLoop: entity.anim_time = Wrapped(entity.anim_time + step, range); break;
        case AnimMode::kPingPong: AdvancePingPong(entity, std::abs(step), range); break;
        case AnimMode::kOnce: AdvanceOnce(entity, step, range); break;
        default: break;
    }
}

/// False when there is no transition or it has just ended, and the sequence itself is to play.
bool StepTransition(Entity& entity, FrameRange range) {
    if (entity.anim_trans <= 0) return false;
    const int steps_left = --entity.anim_trans;
    if (steps_left > 0) {
        entity.anim_time += (1 - entity.anim_time) / static_cast<float>(steps_left);
        Animation::AnimateMesh2(entity, entity.anim_time, range.first, range.last);
    }
    if (steps_left <= 1) entity.anim_time = static_cast<float>(range.first);
    return steps_left > 0;
}

}  // namespace

void Entity::Animate(int mode, float speed, int sequence, int transition) {
    const std::optional<FrameRange> range = Sequence(sequence);
    if (!range) return;
    anim_mode = mode;
    anim_speed = speed;
    anim_seq = sequence;
    anim_trans = transition;
    anim_time = transition > 0 ? 0 : static_cast<float>(range->first);
    anim_update = anim_list = 1;
    animate_list.AppendOnce(*this);
}

void Entity::SetAnimTime(float time, int sequence) {
    const std::optional<FrameRange> range = Sequence(sequence);
    if (!range) return;
    anim_mode = Bits(AnimMode::kHeld);
    anim_speed = 0;
    anim_seq = sequence;
    anim_trans = anim_update = 0;

    const float frame = time + static_cast<float>(range->first);
    anim_time = range->Length() < 1 && std::isfinite(frame) ? frame : Wrapped(frame, *range);
    Animation::AnimateMesh(*this, anim_time, range->first, range->last);
}

int Entity::AnimLength() const {
    return TruncateToInt(Sequence(anim_seq).value_or(FrameRange{}).Length());
}

float Entity::AnimTime() const {
    const std::optional<FrameRange> range = Sequence(anim_seq);
    if (!range || anim_trans > 0 || Is(anim_mode, AnimMode::kStopped)) return 0;
    return anim_time - static_cast<float>(range->first);
}

void Global3D::UpdateEntityAnim(Entity& entity) {
    // Only a mesh is posed, but the time of any animated entity moves on.
    if (Is(entity.anim, AnimKind::kNone) || entity.anim_update != 1) return;
    const std::optional<FrameRange> range = entity.Sequence(entity.anim_seq);
    if (!range || StepTransition(entity, *range)) return;
    if (Is(entity.anim_mode, AnimMode::kByHand)) {
        Animation::AnimateMesh3(entity);
    } else {
        Animation::AnimateMesh(entity, entity.anim_time, range->first, range->last);
        Advance(entity, *range);
    }
}

}  // namespace lumora::engine
