#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/commands/command_test.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using Floats = std::vector<float>;

using MathCommands = WorldTest;

auto AreNear(const Floats& expected) {
    return testing::Pointwise(testing::FloatNear(1e-4f), expected);
}

Floats Numbers(const TVector& v) { return {v.x, v.y, v.z}; }
Floats Numbers(const std::shared_ptr<TVecPtr>& v) { return Numbers(TVector::CopyVecPtr(v)); }
Floats Numbers(const std::shared_ptr<TMatPtr>& m) {
    return {m->grid.get(), m->grid.get() + m->grid.size()};
}
Floats Numbers(const TMatrix& m) { return Numbers(TMatPtr::CopyMatrix(m)); }

/// `a` is (2, 3, 6) and `b` (1, -2, 4).
void ExpectArithmetic(const auto& a, const auto& b) {
    EXPECT_THAT(Numbers(a->Add(b)), AreNear({3, 1, 10}));
    EXPECT_THAT(Numbers(a->Subtract(b)), AreNear({1, 5, 2}));
    EXPECT_THAT(Numbers(a->Multiply(2)), AreNear({4, 6, 12}));
    EXPECT_THAT(Numbers(a->Multiply2(b)), AreNear({2, -6, 24}));
    EXPECT_THAT(Numbers(a->Divide(2)), AreNear({1, 1.5f, 3}));
    EXPECT_THAT(Numbers(a->Divide2(b)), AreNear({2, -1.5f, 1.5f}));
    EXPECT_THAT(Numbers(a->Cross(b)), AreNear({24, -2, -7}));
    EXPECT_THAT((Floats{a->Dot(b), a->Length(), a->Distance(b)}),
                AreNear({20, 7, std::sqrt(30.f)}));
    a->Normalize();
    EXPECT_THAT(Numbers(a->Copy()), AreNear({2 / 7.f, 3 / 7.f, 6 / 7.f}));
}

TEST_F(MathCommands, BothKindsOfVectorDoTheSameArithmetic) {
    ExpectArithmetic(std::make_unique<TVector>(2, 3, 6), TVector(1, -2, 4));
    ExpectArithmetic(TVecPtr::Create(2, 3, 6), TVecPtr::Create(1, -2, 4));
    EXPECT_EQ(NewVecPtr()->Add(nullptr), nullptr);
}

TEST_F(MathCommands, VectorsCompareWithinEpsilonAndPitchDownwards) {
    EXPECT_EQ(TVector(1.00005f, 2, 3).Compare({1, 2, 3}), 0);
    EXPECT_EQ(TVector(1.001f, 0, 3).Compare({1, 2, 3}), 1);
    EXPECT_EQ(TVector(1, 2, 3).Compare({1, 2, 3.001f}), -1);

    EXPECT_THAT((Floats{VectorPitch(0, 1, 0), TVector::VectorPitch(0, -1, 0),
                        TVecPtr::Create(0, 1, 1)->Pitch()}),
                AreNear({-90, 90, -45}));
    EXPECT_THAT((Floats{VectorYaw(1, 0, 0), TVecPtr::Create(-1, 5, 1)->Yaw()}), AreNear({-90, 45}));
}

void Place(const auto& matrix) {
    matrix->SetIdentity(1, 0, 0, 0, 1, 0, 0, 0, 1);
    matrix->Translate(1, 2, 3);
    matrix->Rotate(10, 20, 30);
    matrix->RotateRoll(40);
    matrix->RotateYaw(50);
    matrix->RotatePitch(60);
}

using MatrixCommands = CommandTest;

TEST_F(MatrixCommands, BothKindsOfMatrixComposeAsGlDoes) {
    const auto pointer = NewMatPtr();
    TMatrix value;
    EXPECT_THAT(Numbers(value), testing::Each(0));
    Place(pointer);
    Place(&value);
    const auto rigid = pointer->Copy();
    pointer->Scale(2, 3, 4);
    pointer->Multiply(rigid);
    value.Scale(2, 3, 4);
    value.Multiply(TMatrix::CopyMatPtr(rigid));

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    glRotatef(20, 0, 1, 0);
    glRotatef(10, 1, 0, 0);
    glRotatef(30 + 40, 0, 0, 1);
    glRotatef(50, 0, 1, 0);
    glRotatef(60, 1, 0, 0);
    glScalef(2, 3, 4);
    glMultMatrixf(rigid->grid.get());
    Floats expected(16);
    glGetFloatv(GL_MODELVIEW_MATRIX, expected.data());
    EXPECT_THAT(Numbers(pointer), AreNear(expected));
    EXPECT_THAT(Numbers(value), AreNear(expected));
}

TEST_F(MathCommands, InversesUndoWhatTheyPromise) {
    const auto matrix = NewMatPtr(), inverse = NewMatPtr();
    const auto identity = AreNear(Numbers(NewMatPtr()));
    Place(matrix);
    matrix->GetInverse(inverse);
    EXPECT_THAT(Numbers(TMatrix::CopyMatPtr(matrix).Inverse()), AreNear(Numbers(inverse)));
    inverse->Multiply2(matrix);
    EXPECT_THAT(Numbers(inverse), identity);

    matrix->Scale(2, 3, 4);
    EXPECT_THAT(Numbers(matrix->GetMatrixScale()), AreNear({2, 3, 4}));
    matrix->GetInverse2(inverse);
    matrix->SetTranslate(0, 0, 0);
    inverse->Multiply(matrix);
    EXPECT_THAT(Numbers(inverse), identity);

    matrix->Scale(0, 1, 1);
    matrix->GetInverse2(inverse);
    EXPECT_THAT(Numbers(inverse), identity);
}

TEST_F(MathCommands, QuaternionsKeepTheirArgumentOrdersAndSigns) {
    float x = 0, y = 0, z = 0, w = 0;
    TMatPtr::Quaternion_FromAngleAxis(20, 1, 0, 0, x, y, z, w);
    TMatPtr::Quaternion_MultiplyQuat(x, y, z, w, x, y, z, w, x, y, z, w);
    const auto turn = NewMatPtr(), opposite = NewMatPtr(), expected = NewMatPtr();
    turn->FromQuaternion(x, y, z, w);
    expected->RotatePitch(40);
    EXPECT_THAT(Numbers(turn), AreNear(Numbers(expected)));
    Floats back(4);
    turn->ToQuat(back[0], back[1], back[2], back[3]);
    EXPECT_THAT(back, AreNear({x, y, z, w}));

    TQuatPtr::QuatToMat(w, x, y, z, opposite);
    expected->Transpose();
    EXPECT_THAT(Numbers(opposite), AreNear(Numbers(expected)));
    Floats angles(3);
    TQuaternion::QuatToEuler(w, x, y, z, angles[0], angles[1], angles[2]);
    EXPECT_THAT(angles, AreNear({-opposite->GetPitch(), 0, 0}));

    TMatPtr::InterpolateMatrix(opposite, turn, 0.25f);
    EXPECT_NEAR(opposite->GetPitch(), 10, 1e-3);
    EXPECT_EQ(TQuaternion::Slerp(1, 0, 0, 0, w, x, y, z, w, x, y, z, 0.25f), 0);
    opposite->FromQuaternion(x, y, z, w);
    EXPECT_NEAR(opposite->GetPitch(), 10, 1e-3);
    EXPECT_EQ(TQuaternion::Slerp(1, 0, 0, 0, 1, 0.0005f, 0, 0, w, x, y, z, 1), 1);

    EXPECT_EQ(*NewQuatPtr()->w, 0);
    const TQuaternion copy = TQuaternion::CopyQuatPtr(TQuatPtr::CopyQuaternion({1, 2, 3, 4}));
    EXPECT_THAT((Floats{copy.w, copy.x, copy.y, copy.z}), ElementsAre(1, 2, 3, 4));
}

TEST_F(MathCommands, ValueMatrixKeepsItsLastColumnAndSnapsItsTranslation) {
    TMatrix matrix, doubling;
    matrix.grid[3][0] = 0.00005f;
    matrix.grid[3][1] = 5;
    matrix.grid[0][3] = 7;
    TQuaternion::QuatToMat(1, 0, 0, 0, matrix);
    doubling.SetIdentity(2, 0, 0, 0, 2, 0, 0, 0, 2);
    matrix.Multiply(doubling);
    EXPECT_THAT(Numbers(matrix), ElementsAre(2, 0, 0, 7, 0, 2, 0, 0, 0, 0, 2, 0, 0, 5, 0, 1));
}

TEST_F(MathCommands, ResultsEndWithTheirLastPointerAndAnEntitysMatrixWithTheEntity) {
    const int vectors = TVecPtr::vecptr_map.size(), matrices = TMatPtr::matptr_map.size();
    auto sum = NewVecPtr();
    for (int i = 0; i < 100; ++i) sum = sum->Add(NewMatPtr()->Copy()->GetMatrixScale());
    EXPECT_EQ(TVecPtr::vecptr_map.size(), vectors + 1);
    EXPECT_EQ(TMatPtr::matptr_map.size(), matrices);

    const auto cube = CreateCube();
    PositionEntity(cube, 1, 2, 3);
    const std::shared_ptr<TMatPtr> world = cube->mat;
    for (const int translate : {1, 2}) {
        Floats point = {0, 0, 1};
        world->TransformVec(point[0], point[1], point[2], translate);
        EXPECT_THAT(point, AreNear(translate == 1 ? Floats{1, 2, 4} : Floats{0, 0, 1}));
    }
    FreeEntity(cube);
    EXPECT_EQ(world->grid[15], 0);
    EXPECT_EQ(world->Copy(), nullptr);
}

}  // namespace
}  // namespace lumora::test
