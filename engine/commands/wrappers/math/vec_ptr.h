#pragma once

#include <memory>

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/math_data.h"
#include "engine/commands/wrappers/math/vector.h"

namespace lumora {

/// A vector of the engine's. A result is a new one, which is freed with its last pointer.
class TVecPtr : public ValueWrapper<TVecPtr, engine::Vector> {
public:
    static constexpr float EPSILON = TVector::EPSILON;

    static std::shared_ptr<TVecPtr> NewVecPtr();
    static std::shared_ptr<TVecPtr> Create(float x, float y, float z);
    static std::shared_ptr<TVecPtr> CopyVector(const TVector& value) {
        return Create(value.x, value.y, value.z);
    }
    /// Takes the numbers of `value`.
    void GetVector(const TVector& value) { Set(value.x, value.y, value.z); }

    std::shared_ptr<TVecPtr> Copy() const;
    std::shared_ptr<TVecPtr> Negate() const;
    std::shared_ptr<TVecPtr> Normalized() const;
    std::shared_ptr<TVecPtr> Add(Handle<TVecPtr> other) const;
    std::shared_ptr<TVecPtr> Subtract(Handle<TVecPtr> other) const;
    std::shared_ptr<TVecPtr> Multiply(float factor) const;
    std::shared_ptr<TVecPtr> Multiply2(Handle<TVecPtr> other) const;  ///< By components.
    std::shared_ptr<TVecPtr> Divide(float divisor) const;
    std::shared_ptr<TVecPtr> Divide2(Handle<TVecPtr> other) const;  ///< By components.
    std::shared_ptr<TVecPtr> Cross(Handle<TVecPtr> other) const;

    float Dot(Handle<TVecPtr> other) const;
    float Length() const;
    float Distance(Handle<TVecPtr> other) const;
    void Clear();
    /// A vector without length has no direction, and its components stop being finite.
    void Normalize();
    float Yaw() const { return VectorYaw(*x, *y, *z); }
    float Pitch() const { return VectorPitch(*x, *y, *z); }

    static float Magnitude(float x, float y, float z);
    /// 0 along +z, -90 along +x.
    static float VectorYaw(float x, float y, float z);
    /// -90 straight up, 0 when level.
    static float VectorPitch(float x, float y, float z);

    static constexpr TPtrMap<TVecPtr> vecptr_map{};

    Member<VectorFloatEntry, 1> x{this};
    Member<VectorFloatEntry, 2> y{this};
    Member<VectorFloatEntry, 3> z{this};

private:
    void Set(float new_x, float new_y, float new_z);

    LifeLog log_{"TVecPtr"};
};

}  // namespace lumora
