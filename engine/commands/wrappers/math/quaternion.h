#pragma once

#include "engine/commands/binding/handle.h"
#include "engine/commands/binding/life_log.h"
#include "engine/commands/wrappers/math/matrix.h"
#include "engine/commands/wrappers/wrapper_types.h"

namespace lumora {

/// A rotation, held and passed by value. A new one is all zeros. Operations take w first.
class TQuaternion {
public:
    TQuaternion() = default;
    TQuaternion(float new_w, float new_x, float new_y, float new_z)
        : w(new_w), x(new_x), y(new_y), z(new_z) {}

    static TQuaternion Create(float w, float x, float y, float z) { return {w, x, y, z}; }
    static TQuaternion CopyQuatPtr(Handle<TQuatPtr> source);
    /// Takes the numbers of `source`.
    void GetQuatPtr(Handle<TQuatPtr> source);

    /// Writes the three axes of `result`. Then every element within 0.0001 of 0 becomes 0.
    static void QuatToMat(float w, float x, float y, float z, TMatrix& result);
    static void QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw,
                            float& roll);
    /// Turns the short way round from the first (`t` = 0) to the second (`t` = 1). Gives 1, and the
    /// first for every `t`, when the two are equal within 0.001.
    static int Slerp(float w1, float x1, float y1, float z1, float w2, float x2, float y2, float z2,
                     float& w, float& x, float& y, float& z, float t);

    float w = 0, x = 0, y = 0, z = 0;

private:
    LifeLog log_{"TQuaternion", ""};
};

}  // namespace lumora
