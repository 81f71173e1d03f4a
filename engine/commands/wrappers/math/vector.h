#pragma once

#include "engine/commands/binding/handle.h"
#include "engine/commands/binding/life_log.h"
#include "engine/commands/wrappers/wrapper_types.h"

namespace lumora {

/// A point or a direction, held and passed by value.
class TVector {
public:
    static constexpr float EPSILON = 0.0001f;

    TVector() = default;
    TVector(float new_x, float new_y, float new_z) : x(new_x), y(new_y), z(new_z) {}

    static TVector Create(float x, float y, float z) { return {x, y, z}; }
    static TVector CopyVecPtr(Handle<TVecPtr> source);
    /// Takes the numbers of `source`.
    void GetVecPtr(Handle<TVecPtr> source);

    TVector Copy() const { return *this; }
    TVector Add(const TVector& other) const;
    TVector Subtract(const TVector& other) const;
    TVector Multiply(float factor) const;
    TVector Multiply2(const TVector& other) const;  ///< By components.
    TVector Divide(float divisor) const;
    TVector Divide2(const TVector& other) const;  ///< By components.
    TVector Cross(const TVector& other) const;

    float Dot(const TVector& other) const;
    float Distance(const TVector& other) const;
    float Length() const;
    float SquaredLength() const { return Dot(*this); }
    /// -1, 0 or 1, by the first component that differs by more than `EPSILON`.
    int Compare(const TVector& other) const;

    // A vector without length has no direction, and its components stop being finite.
    void Normalize() { SetLength(1); }
    void SetLength(float length);

    /// 0 along +z, -90 along +x.
    static float VectorYaw(float x, float y, float z);
    /// -90 straight up, 0 when level.
    static float VectorPitch(float x, float y, float z);

    float x = 0, y = 0, z = 0;

private:
    LifeLog log_{"TVector", ""};
};

}  // namespace lumora
