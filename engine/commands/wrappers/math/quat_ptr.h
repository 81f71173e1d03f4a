#pragma once

#include <memory>

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/math_data.h"
#include "engine/commands/wrappers/math/quaternion.h"

namespace lumora {

/// A quaternion of the engine's, which is freed with its last pointer. Operations take w first.
class TQuatPtr : public ValueWrapper<TQuatPtr, engine::Quaternion> {
public:
    /// All four components are 0.
    static std::shared_ptr<TQuatPtr> NewQuatPtr();
    static std::shared_ptr<TQuatPtr> Create(float w, float x, float y, float z);
    static std::shared_ptr<TQuatPtr> CopyQuaternion(const TQuaternion& value) {
        return Create(value.w, value.x, value.y, value.z);
    }
    /// Takes the numbers of `value`.
    void GetQuaternion(const TQuaternion& value) { Set(value.w, value.x, value.y, value.z); }

    /// Writes the three axes; the translation of `result` stays.
    static void QuatToMat(float w, float x, float y, float z, Handle<TMatPtr> result);
    /// The pitch is the negative of what `TMatPtr::GetPitch` reads from that matrix.
    static void QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw,
                            float& roll);
    /// Turns the short way round from the first (`t` = 0) to the second (`t` = 1).
    static void Slerp(float w1, float x1, float y1, float z1, float w2, float x2, float y2,
                      float z2, float& w, float& x, float& y, float& z, float t);

    static constexpr TPtrMap<TQuatPtr> quatptr_map{};

    Member<QuaternionFloatEntry, 4> w{this};
    Member<QuaternionFloatEntry, 1> x{this};
    Member<QuaternionFloatEntry, 2> y{this};
    Member<QuaternionFloatEntry, 3> z{this};

private:
    void Set(float new_w, float new_x, float new_y, float new_z);

    LifeLog log_{"TQuatPtr"};
};

}  // namespace lumora
