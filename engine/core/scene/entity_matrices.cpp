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
/// Each element is `scale * (rotation + offset * weight)`, as in the product of the three
/// matrices; written out row by row, so that no factor is stored as a scalar and read back as part
/// of a vector, which stalls.
Matrix Entity::LocalMatrix() const {
    const float x = px, y = py, z = -pz;
    Matrix local;
    const auto fill = [&](int row, float scale) {
        const float weight = rotmat(row, Matrix::kSize - 1);
        local(row, 0) = scale * (rotmat(row, 0) + x * weight);
        local(row, 1) = scale * (rotmat(row, 1) + y * weight);
        local(row, 2) = scale * (rotmat(row, 2) + z * weight);
        local(row, 3) = scale * (weight + 0.0f * weight);
    };
    fill(0, sx);
    fill(1, sy);
    fill(2, sz);
    fill(Matrix::kTranslationRow, 1);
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
    if (entity.child_list.empty()) return;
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
