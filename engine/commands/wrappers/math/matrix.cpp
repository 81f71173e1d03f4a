#include "engine/commands/wrappers/math/matrix.h"

#include "engine/commands/wrappers/math/conversions.h"
#include "engine/commands/wrappers/math/mat_ptr.h"

namespace lumora {
namespace {

/// Has `change(engine::Matrix&)` work on the numbers of `matrix`.
void Edit(TMatrix& matrix, const auto& change) {
    engine::Matrix numbers = ToEngine(matrix);
    change(numbers);
    Store(numbers, matrix);
}

}  // namespace

TMatrix TMatrix::CopyMatPtr(Handle<TMatPtr> source) {
    TMatrix copy;
    copy.GetMatPtr(source);
    return copy;
}

void TMatrix::GetMatPtr(Handle<TMatPtr> source) {
    if (source) Store(*source->instance, *this);
}

void TMatrix::LoadIdentity() { Store(engine::Matrix(), *this); }

void TMatrix::SetIdentity(float xx, float xy, float xz, float yx, float yy, float yz, float zx,
                          float zy, float zz) {
    Store(engine::Matrix::FromAxes({xx, xy, xz}, {yx, yy, yz}, {zx, zy, zz}), *this);
}

TMatrix TMatrix::Inverse() const {
    TMatrix inverse;
    Store(ToEngine(*this).RigidInverse(), inverse);
    return inverse;
}

void TMatrix::Multiply(const TMatrix& other) {
    Edit(*this, [&](engine::Matrix& matrix) {
        const engine::Matrix product = ToEngine(other) * matrix;
        for (int row = 0; row < kSize; ++row) matrix.SetRow(row, product.Row(row));
    });
}

void TMatrix::Translate(float x, float y, float z) {
    Edit(*this, [=](engine::Matrix& matrix) { matrix.Translate({x, y, z}); });
}

void TMatrix::Scale(float x, float y, float z) {
    Edit(*this, [=](engine::Matrix& matrix) { matrix.Scale({x, y, z}); });
}

void TMatrix::Rotate(float pitch, float yaw, float roll) {
    Edit(*this, [=](engine::Matrix& matrix) { matrix.Rotate(pitch, yaw, roll); });
}

void TMatrix::RotatePitch(float angle) {
    Edit(*this, [=](engine::Matrix& matrix) { matrix.RotatePitch(angle); });
}

void TMatrix::RotateYaw(float angle) {
    Edit(*this, [=](engine::Matrix& matrix) { matrix.RotateYaw(angle); });
}

void TMatrix::RotateRoll(float angle) {
    Edit(*this, [=](engine::Matrix& matrix) { matrix.RotateRoll(angle); });
}

}  // namespace lumora
