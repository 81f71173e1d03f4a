#include "engine/commands/wrappers/math/vector.h"

#include <cmath>
#include <tuple>

#include "engine/commands/wrappers/math/conversions.h"
#include "engine/commands/wrappers/math/vec_ptr.h"

namespace lumora {

TVector TVector::CopyVecPtr(Handle<TVecPtr> source) { return {*source->x, *source->y, *source->z}; }

void TVector::GetVecPtr(Handle<TVecPtr> source) {
    if (source) std::tie(x, y, z) = std::tie(*source->x, *source->y, *source->z);
}

TVector TVector::Add(const TVector& other) const {
    return FromEngine(ToEngine(*this) + ToEngine(other));
}

TVector TVector::Subtract(const TVector& other) const {
    return FromEngine(ToEngine(*this) - ToEngine(other));
}

TVector TVector::Multiply(float factor) const { return FromEngine(ToEngine(*this) * factor); }

TVector TVector::Multiply2(const TVector& other) const {
    return FromEngine(ToEngine(*this) * ToEngine(other));
}

TVector TVector::Divide(float divisor) const { return FromEngine(ToEngine(*this) / divisor); }

TVector TVector::Divide2(const TVector& other) const {
    return FromEngine(ToEngine(*this) / ToEngine(other));
}

TVector TVector::Cross(const TVector& other) const {
    return FromEngine(ToEngine(*this).Cross(ToEngine(other)));
}

float TVector::Dot(const TVector& other) const { return ToEngine(*this).Dot(ToEngine(other)); }

float TVector::Distance(const TVector& other) const {
    return ToEngine(*this).Distance(ToEngine(other));
}

float TVector::Length() const { return ToEngine(*this).Length(); }

int TVector::Compare(const TVector& other) const {
    for (const float difference : {x - other.x, y - other.y, z - other.z}) {
        if (std::abs(difference) > EPSILON) return difference > 0 ? 1 : -1;
    }
    return 0;
}

void TVector::SetLength(float length) {
    const engine::Vector scaled = ToEngine(*this) / Length() * length;
    std::tie(x, y, z) = std::tie(scaled.x, scaled.y, scaled.z);
}

float TVector::VectorYaw(float x, float y, float z) { return engine::VectorYaw({x, y, z}); }

float TVector::VectorPitch(float x, float y, float z) { return engine::VectorPitch({x, y, z}); }

}  // namespace lumora
