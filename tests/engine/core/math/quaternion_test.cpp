#include "engine/core/math/quaternion.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tests/engine/core/math/math_matchers.h"

namespace lumora::engine {
namespace {

using test::IsCloseTo;

Matrix Yawed(float angle) {
    Matrix matrix;
    matrix.RotateYaw(angle);
    return matrix;
}

Quaternion Turn(float angle, const Vector& axis = {1, -2, 3}) {
    return Quaternion_FromAngleAxis(angle, axis.Normalized());
}

TEST(Quaternion, TurnsAndCombinesAsMatricesDo) {
    const Quaternion yaw = Turn(60, {0, 1, 0});
    EXPECT_THAT(yaw, IsCloseTo(Quaternion{0, 0.5f, 0, 0.86603f}));
    EXPECT_THAT(FromQuaternion(yaw), IsCloseTo(Yawed(60)));
    EXPECT_THAT(FromQuaternion(Quaternion_MultiplyQuat(yaw, Turn(100))),
                IsCloseTo(FromQuaternion(Turn(100)) * Yawed(60)));
}

TEST(Quaternion, IsRecoveredFromItsMatrixAlsoAtHalfTurns) {
    for (const Vector& axis : {Vector{3, 1, -2}, Vector{1, 3, -2}, Vector{-1, 2, 3}}) {
        for (const float angle : {0.0f, 50.0f, 170.0f, 179.8f, 180.0f}) {
            const Quaternion q = Turn(angle, axis);
            EXPECT_THAT(ToQuat(FromQuaternion(q)), IsCloseTo(q)) << angle;
        }
    }
}

TEST(Quaternion, QuatToMatTurnsTheOtherWayAndKeepsTheTranslation) {
    Matrix matrix;
    matrix.SetTranslate({5, 6, 7});
    const Matrix moved = matrix;
    QuatToMat(Turn(70), matrix);
    EXPECT_THAT(matrix, IsCloseTo(FromQuaternion(Turn(-70)) * moved));
    QuatToMat({1e-5f, 2e-5f, 3e-5f, 1}, matrix);
    EXPECT_EQ(matrix, moved);
}

TEST(Quaternion, GivesEulerAngles) {
    const float length = std::sqrt(0.95f);
    const auto [pitch, yaw, roll] =
        QuatToEuler({0.1f / length, 0.3f / length, 0.2f / length, 0.9f / length});
    EXPECT_THAT((Vector{pitch, yaw, roll}), IsCloseTo(Vector{18.41f, -33.69f, -19.44f}, 0.01f));
}

TEST(Quaternion, SlerpTakesTheShortWayAtConstantSpeed) {
    EXPECT_THAT(Slerp(Turn(20), Turn(140), 0.25f), IsCloseTo(Turn(50)));
    EXPECT_THAT(Slerp(Turn(0), Turn(300), 0.5f), IsCloseTo(Turn(-30)));
    EXPECT_THAT(Slerp({}, {1, 0, 0, 0}, 0.5f), IsCloseTo(Quaternion{-0.70711f, 0, 0, 0.70711f}));
    EXPECT_EQ(Slerp({}, {0.0005f, 0, 0, 1}, 1), Quaternion{});
    EXPECT_EQ(Slerp({}, {-0.0005f, 0, 0, -1}, 1), (Quaternion{0.0005f, 0, 0, 1}));
}

TEST(InterpolateMatrix, ScalesTheAngleAndDropsTheTranslation) {
    Matrix matrix = FromQuaternion(Turn(60));
    matrix.SetTranslate({5, 6, 7});
    for (const float t : {0.0f, 0.5f, 1.0f, 2.0f}) {
        EXPECT_THAT(InterpolateMatrix(matrix, t), IsCloseTo(FromQuaternion(Turn(60 * t))));
    }
    Matrix enlarged;
    enlarged.Scale({2, 2, 2});
    EXPECT_THAT(InterpolateMatrix(enlarged, 0.5f), IsCloseTo(Matrix{}));
}

TEST(InterpolateMatrix, LeavesOnlyAnExactHalfTurnAlone) {
    const Matrix exact = Matrix::FromAxes({1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {5, 6, 7});
    EXPECT_EQ(InterpolateMatrix(exact, 0.5f), exact);
    EXPECT_THAT(InterpolateMatrix(Yawed(180), 0.5f), IsCloseTo(Yawed(90)));
}

}  // namespace
}  // namespace lumora::engine
