#pragma once

#include "engine/commands/binding/handle.h"
#include "engine/commands/binding/life_log.h"
#include "engine/commands/wrappers/wrapper_types.h"

namespace lumora {

/// A 4x4 transform, held and passed by value. A new one is all zeros, not the identity.
class TMatrix {
public:
    static constexpr int kSize = 4;

    static TMatrix CopyMatPtr(Handle<TMatPtr> source);
    /// Takes the numbers of `source`.
    void GetMatPtr(Handle<TMatPtr> source);

    void LoadIdentity();
    /// The three axes, without translation.
    void SetIdentity(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy,
                     float zz);
    void Overwrite(const TMatrix& source) { *this = source; }
    TMatrix Copy() const { return *this; }
    /// The inverse of a rotation with a translation; it does not undo a scale.
    TMatrix Inverse() const;

    /// Makes `other` act before this transform. Every `grid[i][3]` stays as it is.
    void Multiply(const TMatrix& other);

    // Along and about its own axes. `Rotate` takes yaw first, then pitch, then roll.
    void Translate(float x, float y, float z);
    void Scale(float x, float y, float z);
    void Rotate(float pitch, float yaw, float roll);
    void RotatePitch(float angle);
    void RotateYaw(float angle);
    void RotateRoll(float angle);

    /// In the order that GL takes: `grid[0]` to `grid[2]` are the axes, `grid[3]` the translation.
    float grid[kSize][kSize] = {};

private:
    LifeLog log_{"TMatrix", ""};
};

}  // namespace lumora
