#pragma once

#include <memory>

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/math_data.h"
#include "engine/commands/wrappers/math/matrix.h"

namespace lumora {

/// A matrix of the engine's: one inside an entity, or a new one, which is freed with its last
/// pointer.
class TMatPtr : public ValueWrapper<TMatPtr, engine::Matrix> {
public:
    /// The identity.
    static std::shared_ptr<TMatPtr> NewMatPtr();
    static std::shared_ptr<TMatPtr> Create() { return NewMatPtr(); }
    static std::shared_ptr<TMatPtr> CopyMatrix(const TMatrix& value);
    std::shared_ptr<TMatPtr> Copy() const;

    // ---- Setting it ----

    void LoadIdentity();
    /// The three axes, without translation.
    void SetIdentity(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy,
                     float zz);
    void Overwrite(Handle<TMatPtr> source);
    /// Takes the numbers of `value`.
    void GetMatrix(const TMatrix& value);
    void SetTranslate(float x, float y, float z);
    /// Mind the order. The rotation is the opposite of that of `TQuatPtr::QuatToMat`.
    void FromQuaternion(float x, float y, float z, float w);
    /// The shortest rotation that turns one unit vector onto another.
    void FromToRotation(float from_x, float from_y, float from_z, float to_x, float to_y,
                        float to_z);

    // ---- Changing it, along and about its own axes ----

    void Translate(float x, float y, float z);
    void Scale(float x, float y, float z);
    /// Yaw first, then pitch, then roll.
    void Rotate(float pitch, float yaw, float roll);
    void RotatePitch(float angle);
    void RotateYaw(float angle);
    void RotateRoll(float angle);
    /// Makes `other` act before this transform.
    void Multiply(Handle<TMatPtr> other);
    /// Makes `other` act after it.
    void Multiply2(Handle<TMatPtr> other);
    void Transpose();

    // ---- Reading it ----

    float GetPitch() const;
    float GetYaw() const;
    float GetRoll() const;
    /// The lengths of the three axes.
    std::shared_ptr<TVecPtr> GetMatrixScale() const;
    /// The inverse of a rotation with a translation; it does not undo a scale.
    void GetInverse(Handle<TMatPtr> result) const;
    /// Writes only the three axes: their true inverse, or nothing when there is none.
    void GetInverse2(Handle<TMatPtr> result) const;
    /// Transforms a direction, or with `translate` a point, whose z points into the screen.
    void TransformVec(float& x, float& y, float& z, int translate = 0) const;
    /// The reverse of `FromQuaternion`.
    void ToQuat(float& x, float& y, float& z, float& w) const;

    // ---- Related maths. Here a quaternion has w last. ----

    static float Magnitude(float x, float y, float z);
    /// A turn about a unit axis.
    static void Quaternion_FromAngleAxis(float angle, float axis_x, float axis_y, float axis_z,
                                         float& x, float& y, float& z, float& w);
    /// The second turn, then the first.
    static void Quaternion_MultiplyQuat(float x1, float y1, float z1, float w1, float x2, float y2,
                                        float z2, float w2, float& x, float& y, float& z, float& w);
    /// The rotation of `source` about the same axis by `t` times its angle.
    static void InterpolateMatrix(Handle<TMatPtr> result, Handle<TMatPtr> source, float t);

    // ---- Fields ----

    static constexpr TPtrMap<TMatPtr> matptr_map{};

    /// 16 floats as GL takes them: the three axes, then the translation, four floats apart.
    Member<MatrixGridEntry, 1> grid{this};

private:
    LifeLog log_{"TMatPtr"};
};

}  // namespace lumora
