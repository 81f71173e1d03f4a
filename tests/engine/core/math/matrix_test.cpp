#include "engine/core/math/matrix.h"

#include <gmock/gmock.h>

#include <cmath>
#include <utility>

#include "engine/core/math/projection.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/support/gl_test.h"

namespace lumora::engine {
namespace {

using test::IsCloseTo;

Matrix Placed(const Vector& scale) {
    Matrix matrix;
    matrix.Translate({3, -2, -9});
    matrix.Rotate(20, -130, 75);
    matrix.Scale(scale);
    return matrix;
}

Matrix Perspective() { return {{1.5f, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1.02f, -1, 0, 0, -2.02f, 0}}; }

using MatrixAgainstGl = test::GlTest;

TEST_F(MatrixAgainstGl, ComposesAsTheMatrixStackDoes) {
    Matrix matrix = Placed({2, -3, 0.5f});
    matrix.Translate({1, 2, 3});
    matrix.Multiply(Perspective());
    matrix.Multiply2(Placed({1, 1, 1}));

    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(Placed({1, 1, 1}).data());
    glTranslatef(3, -2, -9);
    glRotatef(-130, 0, 1, 0);
    glRotatef(20, 1, 0, 0);
    glRotatef(75, 0, 0, 1);
    glScalef(2, -3, 0.5f);
    glTranslatef(1, 2, 3);
    glMultMatrixf(Perspective().data());
    Matrix expected;
    glGetFloatv(GL_MODELVIEW_MATRIX, expected.data());

    EXPECT_THAT(matrix, IsCloseTo(expected));
}

TEST(Matrix, CanBeMultipliedByItself) {
    const Matrix original = Placed({1, 2, 3});
    Matrix matrix = original;
    matrix.Multiply(matrix);
    EXPECT_THAT(matrix, IsCloseTo(original * original));
}

TEST(Matrix, GivesBackItsAnglesAndScale) {
    const Matrix rigid = Placed({1, 1, 1});
    EXPECT_THAT((Vector{rigid.GetPitch(), rigid.GetYaw(), rigid.GetRoll()}),
                IsCloseTo(Vector{20, -130, 75}));
    EXPECT_THAT(Placed({2, -3, 4}).GetMatrixScale(), IsCloseTo(Vector{2, 3, 4}));
}

TEST(Matrix, InversesUndoTheirKindOfTransform) {
    const Matrix rigid = Placed({1, 1, 1});
    EXPECT_THAT(rigid * rigid.RigidInverse(), IsCloseTo(Matrix{}));

    Matrix sheared = rigid * Placed({2, -3, 0.5f});
    const Matrix inverse = sheared.Inverse3x3().value();
    sheared.SetTranslate({});
    EXPECT_THAT(sheared * inverse, IsCloseTo(Matrix{}));

    const Matrix projective = rigid * Perspective();
    EXPECT_THAT(projective * projective.Inverse().value(), IsCloseTo(Matrix{}));
    const Matrix needs_pivoting = Matrix::FromAxes({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    EXPECT_EQ(needs_pivoting.Inverse(), needs_pivoting.Transposed());

    EXPECT_FALSE(Placed({1, 0, 1}).Inverse3x3());
    EXPECT_FALSE(Placed({1, 0, 1}).Inverse());
    // A pivot below the smallest one asked for counts as none.
    const Matrix nearly_flat = Matrix::FromAxes({1, 0, 0}, {0, 1e-13f, 0}, {0, 0, 1});
    EXPECT_TRUE(nearly_flat.Inverse());
    EXPECT_FALSE(nearly_flat.Inverse(1e-12));
    EXPECT_TRUE(Matrix{}.Inverse(1e-12));
}

TEST(Matrix, TransformVecWorksInTheCallersCoordinates) {
    Matrix matrix;
    matrix.Translate({10, 20, 30});
    matrix.RotateYaw(90);
    EXPECT_THAT(matrix.TransformVec({1, 2, 3}, false), IsCloseTo(Vector{-3, 2, 1}));
    EXPECT_THAT(matrix.TransformVec({1, 2, 3}, true), IsCloseTo(Vector{7, 22, -29}));
}

TEST(Matrix, FromToRotationIsATurnOntoTheTarget) {
    const Vector slanted = Vector{1, -2, 3}.Normalized();
    const std::pair<Vector, Vector> cases[] = {{{1, 0, 0}, {0, 1, 0}},  {slanted, {0, 0, -1}},
                                               {slanted, slanted},      {slanted, -slanted},
                                               {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}}};
    for (const auto& [from, to] : cases) {
        const Matrix turn = Matrix::FromToRotation(from, to);
        EXPECT_THAT(turn.TransformDirection(from), IsCloseTo(to));
        EXPECT_THAT(turn.TransformDirection(from.Cross(to)), IsCloseTo(from.Cross(to)));
        EXPECT_THAT(turn * turn.Transposed(), IsCloseTo(Matrix{}));
        EXPECT_NEAR(turn.Determinant3x3(), 1, test::kMathTolerance);
    }
    EXPECT_THAT(Matrix::FromToRotation(slanted, slanted), IsCloseTo(Matrix{}));
}

TEST(Projection, MapsTheViewOntoTheViewportAndBack) {
    const ViewportRect viewport = {10, 20, 400, 300};
    Matrix view;
    view.Translate({0, 0, -4});
    // In clip space the point is (1.5, -2, 3.08, 5).
    EXPECT_THAT(Project({1, -1, -1}, view, Perspective(), viewport).value(),
                IsCloseTo(Vector{270, 110, 0.808f}));

    const Matrix turned = Placed({1, 2, 1});
    const Vector point{0.5f, -1, 2};
    const Vector window = Project(point, turned, Perspective(), viewport).value();
    EXPECT_THAT(UnProject(window, turned, Perspective(), viewport).value(), IsCloseTo(point));

    EXPECT_FALSE(Project({1, 1, 4}, view, Perspective(), viewport));
    EXPECT_FALSE(Project({NAN, 0, 0}, view, Perspective(), viewport));
    EXPECT_FALSE(UnProject(window, Matrix{{}}, Perspective(), viewport));
}

}  // namespace
}  // namespace lumora::engine
