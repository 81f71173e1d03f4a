#pragma once

#include <gmock/gmock.h>

#include <array>

#include "engine/core/math/matrix.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector.h"

namespace lumora::test {

inline constexpr float kMathTolerance = 1e-4f;

inline std::array<float, 3> Components(const engine::Vector& v) { return {v.x, v.y, v.z}; }
inline std::array<float, 4> Components(const engine::Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline std::array<float, 16> Components(const engine::Matrix& m) { return m.grid; }

/// Matches a vector, a quaternion or a matrix whose components all lie within `tolerance`.
template <typename Value>
testing::Matcher<const Value&> IsCloseTo(const Value& expected, float tolerance = kMathTolerance) {
    return testing::ResultOf(
        [](const Value& value) { return Components(value); },
        testing::Pointwise(testing::FloatNear(tolerance), Components(expected)));
}

}  // namespace lumora::test
