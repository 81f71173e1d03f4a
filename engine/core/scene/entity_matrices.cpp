#include <cmath>

#include "engine/core/math/matrix.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {
namespace {

Matrix Translation(const Vector& offset) {
    Matrix translation;
    translation.SetTranslate(offset);
    return translation;
}

bool IsInvertibleScale(float scale) { return std::abs(scale) > 0; }

Vector Convert(Vector v, bool is_point, const Entity* source, const Entity* destination) {
    if (source) v = source->mat.TransformVec(v, is_point);
    if (destination) v = destination->MQ_GetInvMatrix().TransformVec(v, is_point);
    return v;
}

Vector Publish(const Vector& result) {
    Entity::tformed_x = result.x;
    Entity::tformed_y = result.y;
    Entity::tformed_z = result.z;
    return result;
}

}  // namespace

/// Scale, rotation and translation multiplied out, for this runs at every move of every entity.
Matrix Entity::LocalMatrix() const {
    const float scales[] = {sx, sy, sz, 1};
    const float offsets[] = {px, py, -pz, 0};
    Matrix local;
    for (int row = 0; row < Matrix::kSize; ++row) {
        const float weight = rotmat(row, Matrix::kSize - 1);
        for (int column = 0; column < Matrix::kSize; ++column) {
            local(row, column) = scales[row] * (rotmat(row, column) + offsets[column] * weight);
        }
    }
    return local;
}

Matrix Entity::InverseLocalMatrix() const {
    // `rotmat` may hold a scale (see `EntityParent`), so its transpose is only the last resort.
    const auto unrotate = rotmat.Inverse3x3();
    Matrix unscale;
    if (IsInvertibleScale(sx) && IsInvertibleScale(sy) && IsInvertibleScale(sz)) {
        unscale.Scale({1 / sx, 1 / sy, 1 / sz});
    }
    return Translation(-FlipZ(LocalPosition())) * (unrotate ? *unrotate : rotmat.Transposed()) *
           unscale;
}

void Entity::MQ_Update() {
    mat = MQ_GetMatrix();
    UpdateChildren(*this);
}

void Entity::UpdateChildren(Entity& entity) {
    for (Entity* child : entity.child_list) child->MQ_Update();
}

Matrix Entity::MQ_GetMatrix() const { return parent ? LocalMatrix() * parent->mat : LocalMatrix(); }

Matrix Entity::MQ_GetInvMatrix() const {
    return parent ? parent->MQ_GetInvMatrix() * InverseLocalMatrix() : InverseLocalMatrix();
}

Vector Entity::MQ_GetScaleXYZ() const {
    const Matrix world = MQ_GetMatrix();
    const auto length = [&](const Vector& axis) {
        return world.TransformVec(axis, false).Length();
    };
    return {length({1, 0, 0}), length({0, 1, 0}), length({0, 0, 1})};
}

void Entity::MQ_SetMatrix(const Matrix& world) {
    mat = world;
    SetWorldPosition(WorldPosition());
}

void Entity::MQ_Turn(float angle, float x, float y, float z, int global) {
    const Matrix turn = FromQuaternion(Quaternion_FromAngleAxis(angle, {x, y, z}));
    rotmat = global ? rotmat * turn : turn * rotmat;
}

Vector Entity::TFormPoint(float x, float y, float z, const Entity* source,
                          const Entity* destination) {
    return Publish(Convert({x, y, z}, true, source, destination));
}

Vector Entity::TFormVector(float x, float y, float z, const Entity* source,
                           const Entity* destination) {
    return Publish(Convert({x, y, z}, false, source, destination));
}

Vector Entity::TFormNormal(float x, float y, float z, const Entity* source,
                           const Entity* destination) {
    return Publish(Convert({x, y, z}, false, source, destination).Normalized());
}

}  // namespace lumora::engine
