#include "engine/core/math/vector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/math/numeric.h"

namespace lumora::engine {
namespace {

TEST(Vector, NormalizesWithoutDividingByZero) {
    EXPECT_EQ((Vector{0, 3, -4}).Normalized(), (Vector{0, 0.6f, -0.8f}));
    EXPECT_EQ(Vector{}.Normalized(), Vector{});
}

TEST(Vector, HasAHeadingAndASlope) {
    EXPECT_FLOAT_EQ(VectorYaw({1, 5, 0}), -90);
    EXPECT_FLOAT_EQ(VectorYaw({-1, 0, -1}), 135);
    EXPECT_FLOAT_EQ(VectorPitch({0, 1, 0}), -90);
    EXPECT_FLOAT_EQ(VectorPitch({3, -5, 4}), 45);
    EXPECT_EQ(VectorPitch({1, 1e-7f, 0}), 0);
}

TEST(TruncateToInt, IsDefinedForEveryValue) {
    EXPECT_EQ(TruncateToInt(2.9f), 2);
    EXPECT_EQ(TruncateToInt(-2.9f), -2);
    EXPECT_EQ(TruncateToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(TruncateToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(TruncateToInt(NAN), 0);
}

}  // namespace
}  // namespace lumora::engine
