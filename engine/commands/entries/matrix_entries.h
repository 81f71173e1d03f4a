#pragma once

#include <memory>
#include <optional>
#include <tuple>

#include "engine/commands/entries/quaternion_entries.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/quaternion.h"

namespace lumora {

inline std::unique_ptr<engine::Matrix> NewMatrixEntry() {
    return std::make_unique<engine::Matrix>();
}

inline std::unique_ptr<engine::Matrix> MatrixCopyEntry(const engine::Matrix* matrix) {
    return matrix ? std::make_unique<engine::Matrix>(*matrix) : nullptr;
}

inline void MatrixLoadIdentityEntry(engine::Matrix* matrix) {
    if (matrix) matrix->LoadIdentity();
}

inline void MatrixOverwriteEntry(engine::Matrix* matrix, engine::Matrix* source) {
    if (matrix && source) *matrix = *source;
}

inline void MatrixSetTranslateEntry(engine::Matrix* matrix, float x, float y, float z) {
    if (matrix) matrix->SetTranslate({x, y, z});
}

inline void MatrixFromQuaternionEntry(engine::Matrix* matrix, float x, float y, float z, float w) {
    if (matrix) *matrix = engine::FromQuaternion({x, y, z, w});
}

inline void MatrixFromToRotationEntry(engine::Matrix* matrix, float from_x, float from_y,
                                      float from_z, float to_x, float to_y, float to_z) {
    if (matrix)
        *matrix = engine::Matrix::FromToRotation({from_x, from_y, from_z}, {to_x, to_y, to_z});
}

inline void MatrixTranslateEntry(engine::Matrix* matrix, float x, float y, float z) {
    if (matrix) matrix->Translate({x, y, z});
}

inline void MatrixScaleEntry(engine::Matrix* matrix, float x, float y, float z) {
    if (matrix) matrix->Scale({x, y, z});
}

inline void MatrixRotateEntry(engine::Matrix* matrix, float pitch, float yaw, float roll) {
    if (matrix) matrix->Rotate(pitch, yaw, roll);
}

inline void MatrixRotatePitchEntry(engine::Matrix* matrix, float angle) {
    if (matrix) matrix->RotatePitch(angle);
}

inline void MatrixRotateYawEntry(engine::Matrix* matrix, float angle) {
    if (matrix) matrix->RotateYaw(angle);
}

inline void MatrixRotateRollEntry(engine::Matrix* matrix, float angle) {
    if (matrix) matrix->RotateRoll(angle);
}

inline void MatrixMultiplyEntry(engine::Matrix* matrix, engine::Matrix* other) {
    if (matrix && other) matrix->Multiply(*other);
}

inline void MatrixMultiply2Entry(engine::Matrix* matrix, engine::Matrix* other) {
    if (matrix && other) matrix->Multiply2(*other);
}

inline void MatrixTransposeEntry(engine::Matrix* matrix) {
    if (matrix) *matrix = matrix->Transposed();
}

inline float MatrixGetPitchEntry(engine::Matrix* matrix) { return matrix ? matrix->GetPitch() : 0; }

inline float MatrixGetYawEntry(engine::Matrix* matrix) { return matrix ? matrix->GetYaw() : 0; }

inline float MatrixGetRollEntry(engine::Matrix* matrix) { return matrix ? matrix->GetRoll() : 0; }

inline void MatrixGetInverseEntry(engine::Matrix* matrix, engine::Matrix* result) {
    if (matrix && result) *result = matrix->RigidInverse();
}

inline void MatrixGetInverse2Entry(engine::Matrix* matrix, engine::Matrix* result) {
    const auto inverse = matrix && result ? matrix->Inverse3x3() : std::nullopt;
    if (!inverse) return;
    for (int axis = 0; axis < engine::Matrix::kTranslationRow; ++axis)
        result->SetRow(axis, inverse->Row(axis));
}

inline void MatrixTransformVecEntry(engine::Matrix* matrix, float& x, float& y, float& z,
                                    int translate) {
    if (!matrix) return;
    const engine::Vector moved = matrix->TransformVec({x, y, z}, (translate & 1) != 0);
    std::tie(x, y, z) = std::tie(moved.x, moved.y, moved.z);
}

inline void MatrixToQuatEntry(engine::Matrix* matrix, float& x, float& y, float& z, float& w) {
    if (matrix) std::tie(x, y, z, w) = quaternion_detail::Xyzw(engine::ToQuat(*matrix));
}

inline engine::Vector MatrixGetScaleEntry(const engine::Matrix& matrix) {
    return matrix.GetMatrixScale();
}

inline void InterpolateMatrixEntry(engine::Matrix* result, const engine::Matrix* source, float t) {
    if (result && source) *result = engine::InterpolateMatrix(*source, t);
}

}  // namespace lumora
