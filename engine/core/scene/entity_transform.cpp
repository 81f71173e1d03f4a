#include <cmath>

#include "engine/core/math/angles.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/scene/entity.h"

namespace lumora::engine {
namespace {

constexpr int kAxes = 3;
constexpr float kShortestDirection = 1e-6f;

/// False for 0 and for what is not a number.
bool IsTurn(float angle) { return std::abs(angle) > 0; }

Matrix WithoutTranslation(Matrix matrix) {
    matrix.SetTranslate({});
    return matrix;
}

/// The turn of axis `from` towards axis `to` by `angle`, one factor of `EulerRotation`.
Matrix AxisTurn(int from, int to, float angle) {
    const auto cosine = static_cast<float>(CosDeg(angle));
    const auto sine = static_cast<float>(SinDeg(angle));
    Matrix turn;
    turn(from, from) = turn(to, to) = cosine;
    turn(from, to) = sine;
    turn(to, from) = -sine;
    return turn;
}

/// Roll, then pitch, then yaw, each a whole matrix multiplied in. Turning the rows in place would
/// round the same but leave -0 where the product has 0, and the angle queries would then read a
/// half turn as -180.
Matrix EulerRotation(float pitch, float yaw, float roll) {
    return AxisTurn(0, 1, roll) * AxisTurn(1, 2, pitch) * AxisTurn(2, 0, yaw);
}

/// The turns of `TurnEntity` as one rotation, pitch first, then yaw, then roll, each about the
/// entity's own axes or with `global` about the parent's. Each angle's turn is that of
/// `MQ_Turn`; with one angle the matrix is exactly its matrix, with more the turns are joined as
/// quaternions, which rounds within a float's precision of the matrix products.
Matrix JoinedTurn(float pitch, float yaw, float roll, bool global) {
    const struct {
        float angle;
        Vector axis;
    } turns[] = {{pitch, {1, 0, 0}}, {yaw, {0, 1, 0}}, {roll, {0, 0, 1}}};
    Quaternion joined;
    bool first = true;
    for (const auto& [angle, axis] : turns) {
        if (!IsTurn(angle)) continue;
        const Quaternion turn = Quaternion_FromAngleAxis(angle, axis);
        // `FromQuaternion(a) * FromQuaternion(b)` turns as `b * a`.
        joined = first    ? turn
                 : global ? Quaternion_MultiplyQuat(turn, joined)
                          : Quaternion_MultiplyQuat(joined, turn);
        first = false;
    }
    return FromQuaternion(joined);
}

}  // namespace

void Entity::SetLocalPosition(const Vector& position) {
    px = position.x;
    py = position.y;
    pz = position.z;
}

void Entity::SetWorldPosition(const Vector& position) {
    SetLocalPosition(parent ? TFormPoint(position.x, position.y, position.z, nullptr, parent)
                            : position);
}

void Entity::PositionEntity(float x, float y, float z, int global) {
    if (global == 1) {
        SetWorldPosition({x, y, z});
    } else {
        SetLocalPosition({x, y, z});
    }
    MQ_Update();
}

void Entity::MoveEntity(float x, float y, float z) {
    SetLocalPosition(LocalPosition() + rotmat.TransformVec({x, y, z}, false));
    MQ_Update();
}

void Entity::TranslateEntity(float x, float y, float z) {
    SetLocalPosition(LocalPosition() + TFormVector(x, y, z, nullptr, nullptr));
    MQ_Update();
}

void Entity::RotateEntity(float pitch, float yaw, float roll, int global) {
    rotmat = EulerRotation(pitch, yaw, roll);
    if (global && parent) {
        // Undo the ancestors' rotation but not their scale.
        Matrix unrotate = WithoutTranslation(parent->MQ_GetInvMatrix());
        unrotate.Scale(parent->WorldScale());
        rotmat = rotmat * unrotate;
    }
    MQ_Update();
}

void Entity::TurnEntity(float pitch, float yaw, float roll, int global) {
    if (IsTurn(pitch) || IsTurn(yaw) || IsTurn(roll)) {
        const Matrix turn = JoinedTurn(pitch, yaw, roll, global != 0);
        rotmat = global ? rotmat * turn : turn * rotmat;
    }
    MQ_Update();
}

void Entity::ScaleEntity(float x, float y, float z, int global) {
    const Vector inherited = global && parent ? parent->WorldScale() : Vector{1, 1, 1};
    sx = inherited.x != 0 ? x / inherited.x : x;
    sy = inherited.y != 0 ? y / inherited.y : y;
    sz = inherited.z != 0 ? z / inherited.z : z;
    MQ_Update();
}

void Entity::PointEntity(const Entity& target, float roll) {
    const EulerAngles bearing = BearingOf(target);
    RotateEntity(bearing.pitch, bearing.yaw, roll, /*global=*/1);
}

void Entity::AlignToVector(float x, float y, float z, int axis, float rate) {
    if (axis < 1 || axis > kAxes || VectorLength(x, y, z) < kShortestDirection) return;
    Vector unit;
    unit[axis - 1] = 1;
    const Vector from = TFormNormal(unit.x, unit.y, unit.z, this, parent);
    const Vector to = TFormNormal(x, y, z, nullptr, parent);
    if (!(from.SquaredLength() > 0 && to.SquaredLength() > 0)) return;

    const Matrix turn = Matrix::FromToRotation(FlipZ(from), FlipZ(to));
    rotmat = rotmat * (rate < 1 ? InterpolateMatrix(turn, rate) : turn);
    MQ_Update();
}

void Entity::EntityParent(Entity* new_parent, int global) {
    if (!AcceptsParent(new_parent)) return;
    const Matrix world_axes = WithoutTranslation(MQ_GetMatrix());
    Attach(new_parent);
    if (global) {
        SetWorldPosition(TFormPoint(0, 0, 0, this, nullptr));
        rotmat = parent ? world_axes * WithoutTranslation(parent->MQ_GetInvMatrix()) : world_axes;
        const Vector scale = MQ_GetScaleXYZ();
        if (scale.x != 0) sx = 1;
        if (scale.y != 0) sy = 1;
        if (scale.z != 0) sz = 1;
    }
    MQ_Update();
}

}  // namespace lumora::engine
