#include "engine/commands/wrappers/math/vec_ptr.h"

#include "engine/commands/entries/vector_entries.h"

namespace lumora {

std::shared_ptr<TVecPtr> TVecPtr::NewVecPtr() { return Own(NewVectorEntry()); }

std::shared_ptr<TVecPtr> TVecPtr::Create(float x, float y, float z) {
    std::shared_ptr<TVecPtr> vector = NewVecPtr();
    vector->Set(x, y, z);
    return vector;
}

void TVecPtr::Set(float new_x, float new_y, float new_z) {
    *x = new_x;
    *y = new_y;
    *z = new_z;
}

std::shared_ptr<TVecPtr> TVecPtr::Copy() const { return Own(VectorCopyEntry(instance)); }

std::shared_ptr<TVecPtr> TVecPtr::Negate() const { return Own(VectorNegateEntry(instance)); }

std::shared_ptr<TVecPtr> TVecPtr::Normalized() const {
    return Own(VectorNormalizedEntry(instance));
}

std::shared_ptr<TVecPtr> TVecPtr::Add(Handle<TVecPtr> other) const {
    return Own(VectorAddEntry(instance, other->instance));
}

std::shared_ptr<TVecPtr> TVecPtr::Subtract(Handle<TVecPtr> other) const {
    return Own(VectorSubtractEntry(instance, other->instance));
}

std::shared_ptr<TVecPtr> TVecPtr::Multiply(float factor) const {
    return Own(VectorScaleEntry(instance, factor));
}

std::shared_ptr<TVecPtr> TVecPtr::Multiply2(Handle<TVecPtr> other) const {
    return Own(VectorMultiplyEntry(instance, other->instance));
}

std::shared_ptr<TVecPtr> TVecPtr::Divide(float divisor) const {
    return Own(VectorDivideEntry(instance, divisor));
}

std::shared_ptr<TVecPtr> TVecPtr::Divide2(Handle<TVecPtr> other) const {
    return Own(VectorDivideVectorEntry(instance, other->instance));
}

std::shared_ptr<TVecPtr> TVecPtr::Cross(Handle<TVecPtr> other) const {
    return Own(VectorCrossEntry(instance, other->instance));
}

float TVecPtr::Dot(Handle<TVecPtr> other) const {
    return VectorDotEntry(instance, other->instance);
}

float TVecPtr::Length() const { return VectorLengthEntry(instance); }

float TVecPtr::Distance(Handle<TVecPtr> other) const {
    return VectorDistanceEntry(instance, other->instance);
}

void TVecPtr::Clear() { VectorClearEntry(instance); }

void TVecPtr::Normalize() { VectorNormalizeEntry(instance); }

float TVecPtr::Magnitude(float x, float y, float z) { return engine::VectorLength(x, y, z); }

float TVecPtr::VectorYaw(float x, float y, float z) { return VectorYawEntry(x, y, z); }

float TVecPtr::VectorPitch(float x, float y, float z) { return 0 - VectorPitchEntry(x, y, z); }

}  // namespace lumora
