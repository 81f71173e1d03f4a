#include <cmath>

#include "engine/core/math/angles.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {

Matrix Entity::Orientation(int global) const {
    Matrix orientation = rotmat;
    if (global != 1) return orientation;
    for (const Entity* ancestor = parent; ancestor; ancestor = ancestor->parent) {
        orientation = orientation * ancestor->rotmat;
    }
    return orientation;
}

float Entity::EntityPitch(int global) const { return Orientation(global).GetPitch(); }

float Entity::EntityYaw(int global) const { return Orientation(global).GetYaw(); }

float Entity::EntityRoll(int global) const { return Orientation(global).GetRoll(); }

Vector Entity::WorldScale() const {
    Vector scale{sx, sy, sz};
    for (const Entity* ancestor = parent; ancestor; ancestor = ancestor->parent) {
        scale = scale * Vector{ancestor->sx, ancestor->sy, ancestor->sz};
    }
    return scale;
}

float Entity::EntityDistance(const Entity& other) const {
    return std::sqrt(EntityDistanceSquared(other));
}

float Entity::EntityDistanceSquared(const Entity& other) const {
    return (other.WorldPosition() - WorldPosition()).SquaredLength();
}

EulerAngles Entity::BearingOf(const Entity& target) const {
    const Vector to = target.WorldPosition() - WorldPosition();
    return {.pitch = static_cast<float>(ATan2Deg(to.y, std::hypot(to.x, to.z))),
            .yaw = static_cast<float>(ATan2Deg(-to.x, to.z))};
}

float Entity::DeltaYaw(const Entity& target) const {
    return BearingOf(target).yaw - EntityYaw(/*global=*/1);
}

float Entity::DeltaPitch(const Entity& target) const {
    return BearingOf(target).pitch - EntityPitch(/*global=*/1);
}

}  // namespace lumora::engine
