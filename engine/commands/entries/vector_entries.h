#pragma once

#include <functional>
#include <memory>

#include "engine/core/math/vector.h"

namespace lumora {

namespace vector_detail {

/// The result of `compute(operands...)` as a new vector; null when an operand is missing.
std::unique_ptr<engine::Vector> Make(auto compute, const auto*... operands) {
    return (operands && ...) ? std::make_unique<engine::Vector>(compute(*operands...)) : nullptr;
}

}  // namespace vector_detail

inline std::unique_ptr<engine::Vector> NewVectorEntry() {
    return std::make_unique<engine::Vector>();
}

inline std::unique_ptr<engine::Vector> VectorCopyEntry(const engine::Vector* vector) {
    return vector_detail::Make(std::identity(), vector);
}

inline std::unique_ptr<engine::Vector> VectorNegateEntry(const engine::Vector* vector) {
    return vector_detail::Make(std::negate(), vector);
}

inline std::unique_ptr<engine::Vector> VectorNormalizedEntry(const engine::Vector* vector) {
    return vector_detail::Make([](const engine::Vector& v) { return v / v.Length(); }, vector);
}

inline std::unique_ptr<engine::Vector> VectorAddEntry(const engine::Vector* vector,
                                                      const engine::Vector* other) {
    return vector_detail::Make(std::plus(), vector, other);
}

inline std::unique_ptr<engine::Vector> VectorSubtractEntry(const engine::Vector* vector,
                                                           const engine::Vector* other) {
    return vector_detail::Make(std::minus(), vector, other);
}

inline std::unique_ptr<engine::Vector> VectorScaleEntry(const engine::Vector* vector,
                                                        float factor) {
    return vector_detail::Make(std::multiplies(), vector, &factor);
}

inline std::unique_ptr<engine::Vector> VectorMultiplyEntry(const engine::Vector* vector,
                                                           const engine::Vector* other) {
    return vector_detail::Make(std::multiplies(), vector, other);
}

inline std::unique_ptr<engine::Vector> VectorDivideEntry(const engine::Vector* vector,
                                                         float divisor) {
    return vector_detail::Make(std::divides(), vector, &divisor);
}

inline std::unique_ptr<engine::Vector> VectorDivideVectorEntry(const engine::Vector* vector,
                                                               const engine::Vector* other) {
    return vector_detail::Make(std::divides(), vector, other);
}

inline std::unique_ptr<engine::Vector> VectorCrossEntry(const engine::Vector* vector,
                                                        const engine::Vector* other) {
    return vector_detail::Make(std::mem_fn(&engine::Vector::Cross), vector, other);
}

inline float VectorDotEntry(engine::Vector* vector, engine::Vector* other) {
    return vector && other ? vector->Dot(*other) : 0;
}

inline float VectorLengthEntry(engine::Vector* vector) { return vector ? vector->Length() : 0; }

inline float VectorDistanceEntry(engine::Vector* vector, engine::Vector* other) {
    return vector && other ? vector->Distance(*other) : 0;
}

inline void VectorClearEntry(engine::Vector* vector) {
    if (vector) *vector = {};
}

/// Gives the former length.
inline float VectorNormalizeEntry(engine::Vector* vector) {
    const float length = VectorLengthEntry(vector);
    if (vector) *vector /= length;
    return length;
}

inline float VectorYawEntry(float x, float y, float z) { return engine::VectorYaw({x, y, z}); }

/// 90 is straight up: the opposite sign to the commands'.
inline float VectorPitchEntry(float x, float y, float z) {
    return 0 - engine::VectorPitch({x, y, z});
}

}  // namespace lumora
