#include "engine/commands/wrappers/math/mat_ptr.h"

#include "engine/commands/entries/matrix_entries.h"
#include "engine/commands/entries/quaternion_entries.h"
#include "engine/commands/wrappers/math/conversions.h"
#include "engine/commands/wrappers/math/vec_ptr.h"

namespace lumora {

std::shared_ptr<TMatPtr> TMatPtr::NewMatPtr() { return Own(NewMatrixEntry()); }

std::shared_ptr<TMatPtr> TMatPtr::CopyMatrix(const TMatrix& value) {
    std::shared_ptr<TMatPtr> matrix = NewMatPtr();
    matrix->GetMatrix(value);
    return matrix;
}

std::shared_ptr<TMatPtr> TMatPtr::Copy() const { return Own(MatrixCopyEntry(instance)); }

void TMatPtr::SetIdentity(float xx, float xy, float xz, float yx, float yy, float yz, float zx,
                          float zy, float zz) {
    engine::Matrix axes = engine::Matrix::FromAxes({xx, xy, xz}, {yx, yy, yz}, {zx, zy, zz});
    MatrixOverwriteEntry(instance, &axes);
}

void TMatPtr::GetMatrix(const TMatrix& value) {
    engine::Matrix numbers = ToEngine(value);
    MatrixOverwriteEntry(instance, &numbers);
}

std::shared_ptr<TVecPtr> TMatPtr::GetMatrixScale() const {
    if (!instance) return nullptr;
    const engine::Vector scale = MatrixGetScaleEntry(*instance);
    return TVecPtr::Create(scale.x, scale.y, scale.z);
}

void TMatPtr::LoadIdentity() { MatrixLoadIdentityEntry(instance); }

void TMatPtr::Overwrite(Handle<TMatPtr> source) {
    MatrixOverwriteEntry(instance, source->instance);
}

void TMatPtr::SetTranslate(float x, float y, float z) {
    MatrixSetTranslateEntry(instance, x, y, z);
}

void TMatPtr::FromQuaternion(float x, float y, float z, float w) {
    MatrixFromQuaternionEntry(instance, x, y, z, w);
}

void TMatPtr::FromToRotation(float from_x, float from_y, float from_z, float to_x, float to_y,
                             float to_z) {
    MatrixFromToRotationEntry(instance, from_x, from_y, from_z, to_x, to_y, to_z);
}

void TMatPtr::Translate(float x, float y, float z) { MatrixTranslateEntry(instance, x, y, z); }

void TMatPtr::Scale(float x, float y, float z) { MatrixScaleEntry(instance, x, y, z); }

void TMatPtr::Rotate(float pitch, float yaw, float roll) {
    MatrixRotateEntry(instance, pitch, yaw, roll);
}

void TMatPtr::RotatePitch(float angle) { MatrixRotatePitchEntry(instance, angle); }

void TMatPtr::RotateYaw(float angle) { MatrixRotateYawEntry(instance, angle); }

void TMatPtr::RotateRoll(float angle) { MatrixRotateRollEntry(instance, angle); }

void TMatPtr::Multiply(Handle<TMatPtr> other) { MatrixMultiplyEntry(instance, other->instance); }

void TMatPtr::Multiply2(Handle<TMatPtr> other) { MatrixMultiply2Entry(instance, other->instance); }

void TMatPtr::Transpose() { MatrixTransposeEntry(instance); }

float TMatPtr::GetPitch() const { return MatrixGetPitchEntry(instance); }

float TMatPtr::GetYaw() const { return MatrixGetYawEntry(instance); }

float TMatPtr::GetRoll() const { return MatrixGetRollEntry(instance); }

void TMatPtr::GetInverse(Handle<TMatPtr> result) const {
    MatrixGetInverseEntry(instance, result->instance);
}

void TMatPtr::GetInverse2(Handle<TMatPtr> result) const {
    MatrixGetInverse2Entry(instance, result->instance);
}

void TMatPtr::TransformVec(float& x, float& y, float& z, int translate) const {
    MatrixTransformVecEntry(instance, x, y, z, translate);
}

void TMatPtr::ToQuat(float& x, float& y, float& z, float& w) const {
    MatrixToQuatEntry(instance, x, y, z, w);
}

float TMatPtr::Magnitude(float x, float y, float z) { return TVecPtr::Magnitude(x, y, z); }

void TMatPtr::Quaternion_FromAngleAxis(float angle, float axis_x, float axis_y, float axis_z,
                                       float& x, float& y, float& z, float& w) {
    Quaternion_FromAngleAxisEntry(angle, axis_x, axis_y, axis_z, x, y, z, w);
}

void TMatPtr::Quaternion_MultiplyQuat(float x1, float y1, float z1, float w1, float x2, float y2,
                                      float z2, float w2, float& x, float& y, float& z, float& w) {
    Quaternion_MultiplyQuatEntry(x1, y1, z1, w1, x2, y2, z2, w2, x, y, z, w);
}

void TMatPtr::InterpolateMatrix(Handle<TMatPtr> result, Handle<TMatPtr> source, float t) {
    InterpolateMatrixEntry(result->instance, source->instance, t);
}

}  // namespace lumora
