#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/animation/animation.h"
#include "engine/core/animation/animation_modes.h"
#include "engine/core/base/flags.h"
#include "engine/core/world/global3d.h"
#include "tests/engine/core/animation/animation_test.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/engine/scene_test.h"

namespace lumora::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Pointwise;

MATCHER(CloseTo, "") { return (std::get<0>(arg) - std::get<1>(arg)).Length() < kMathTolerance; }

using Skinning = AnimationTest;

TEST_F(Skinning, BarBendsByHandToPositionsWorkedOutByHand) {
    SkinnedBar bar;
    bar.mesh->Animate(Bits(AnimMode::kByHand));
    for (const float degrees : {0.0f, 30.0f, 90.0f, -45.0f, 180.0f}) {
        SCOPED_TRACE(degrees);
        bar.joint->RotateEntity(0, 0, degrees);
        Global3D::UpdateWorld();
        EXPECT_THAT(bar.Posed(), Pointwise(CloseTo(), SkinnedBar::Expected(degrees)));
    }
    // The base surface keeps the bind pose.
    EXPECT_THAT(bar.mesh->GetSurface(1)->Position(5), IsCloseTo(Vector{2, 0.3f, 0}));
}

TEST_F(Skinning, KeysAtTwoFramesBendTheBarInBetween) {
    SkinnedBar bar;
    EXPECT_EQ(bar.mesh->AddAnimSeq(10), 1);
    bar.mesh->SetAnimKey(0);
    bar.joint->RotateEntity(0, 0, 90);
    bar.mesh->SetAnimKey(10);
    bar.joint->RotateEntity(0, 0, 0);

    for (const float frame : {0.0f, 5.0f, 10.0f, 2.5f}) {
        SCOPED_TRACE(frame);
        bar.mesh->SetAnimTime(frame);
        EXPECT_THAT(bar.Posed(), Pointwise(CloseTo(), SkinnedBar::Expected(9 * frame)));
    }

    // Each update poses the present frame, then moves on by one.
    bar.mesh->Animate(Bits(AnimMode::kLoop), 1, 1);
    for (int update = 0; update < 5; ++update) Global3D::UpdateWorld();
    EXPECT_THAT(bar.Posed(), Pointwise(CloseTo(), SkinnedBar::Expected(36)));
    EXPECT_FLOAT_EQ(bar.mesh->anim_time, 5);
}

TEST_F(Skinning, CreatingBonesMakesAStillMeshBoneAnimatedOnce) {
    SkinnedBar bar;
    EXPECT_EQ(bar.mesh->anim, Bits(AnimKind::kBones));
    EXPECT_EQ(bar.mesh->anim_render, 1);
    EXPECT_EQ(bar.mesh->anim_surf_list.size(), 1u);
    EXPECT_EQ(bar.mesh->Sequence(0)->last, 0);
    EXPECT_THAT(bar.mesh->bones, ElementsAre(bar.root, bar.joint));
    EXPECT_EQ(bar.joint->parent, bar.root);
    EXPECT_EQ(bar.joint->class_name, "Bone");
    ASSERT_TRUE(bar.joint->keys);
    EXPECT_EQ(bar.joint->keys->frames, 0);
}

/// The bar with a third bone, and skin matrices that are easy to follow.
struct ThreeBones : SkinnedBar {
    ThreeBones() {
        third = mesh->CreateBone(mesh);
        root->tform_mat.SetTranslate({10, 0, 0});
        joint->tform_mat.Scale({2, 2, 2});
        third->tform_mat.SetTranslate({0, 0, -100});  // GL's z: the caller's 100.
    }

    Bone* third = nullptr;
};

TEST_F(Skinning, ChainOfBoneNumbersEndsAtTheFirstZeroAndWeightsAreTakenAsTheyAre) {
    struct Case {
        int bones[4];
        float weights[4];
        Vector expected;  // Vertex 5 is at (2, 0.3, 0).
    };
    const Case cases[] = {
        {{2, 0, 3, 0}, {0.5f, 0.5f, 0.5f, 0}, {2, 0.3f, 0}},  // Half of twice: bone 3 unread.
        {{1, 1, 0, 0}, {0.5f, 0.25f, 1, 1}, {9, 0.225f, 0}},  // 0.75 of the moved point.
        {{1, 2, 3, 0}, {1, 1, 1, 0}, {12 + 4 + 2, 1.2f, 100}},
        {{1, 4, 0, 0}, {1, 1, 0, 0}, {12 + 2, 0.6f, 0}},  // No bone 4: as if unmoved.
    };
    for (const Case& c : cases) {
        ThreeBones mesh;
        mesh.mesh->SkinMesh(1, 5, c.bones[0], c.weights[0], c.bones[1], c.weights[1], c.bones[2],
                            c.weights[2], c.bones[3], c.weights[3]);
        Animation::VertexDeform(*mesh.mesh);
        EXPECT_THAT(mesh.Posed()[5], IsCloseTo(c.expected));
    }

    ThreeBones mesh;
    mesh.mesh->anim_surf_list[0]->SetPosition(5, {7, 7, 7});
    mesh.mesh->SkinMesh(1, 5, 0, 1, 1, 1, 0, 0, 0, 0);
    Animation::VertexDeform(*mesh.mesh);
    EXPECT_THAT(mesh.Posed()[5], IsCloseTo(Vector{7, 7, 7}));  // No first bone: left alone.
}

TEST_F(Skinning, FreedBoneKeepsItsNumberAndMovesNothing) {
    SkinnedBar bar;
    bar.mesh->CreateBone(bar.joint);
    bar.mesh->Animate(Bits(AnimMode::kByHand));
    bar.joint->RotateEntity(0, 0, 90);
    bar.joint->FreeEntity();  // With its child.

    ASSERT_EQ(bar.mesh->bones.size(), 3u);
    EXPECT_EQ(bar.mesh->bones[0], bar.root);
    EXPECT_EQ(bar.mesh->bones[1], nullptr);
    EXPECT_EQ(bar.mesh->bones[2], nullptr);
    for (int update = 0; update < 2; ++update) Global3D::UpdateWorld();
    EXPECT_THAT(bar.Posed(), Pointwise(CloseTo(), SkinnedBar::Expected(0)));

    bar.mesh->SetAnimKey(0);
    bar.mesh->SetAnimTime(0);
    Animation::AnimateMesh2(*bar.mesh, 0.5f, 0, 0);
    EXPECT_THAT(bar.Posed(), Pointwise(CloseTo(), SkinnedBar::Expected(0)));
}

TEST_F(Skinning, MeshCopyKeepsEveryBoneAtItsSourcesNumber) {
    // Made in the order A, B, then a child of A, so that a walk of the copy's tree finds them in
    // another order.
    SkinnedBar bar;
    bar.mesh->CreateBone(bar.mesh);
    Bone* const late = bar.mesh->CreateBone(bar.root);
    const std::string names[] = {"root", "joint", "other", "late"};
    for (int i = 0; i < 4; ++i) bar.mesh->bones[i]->name = names[i];
    late->PositionEntity(1, 0, 0);
    late->inv_mat.SetTranslate({-1, 0, 0});
    for (int side = 0; side < 2; ++side) bar.mesh->SkinMesh(1, 4 + side, 4, 1, 0, 0, 0, 0, 0, 0);

    auto* const copy = static_cast<Mesh*>(bar.mesh->CopyEntity());
    ASSERT_EQ(copy->bones.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(copy->bones[i]);
        EXPECT_EQ(copy->bones[i]->name, names[i]);
        EXPECT_NE(copy->bones[i], bar.mesh->bones[i]);
    }

    copy->Animate(Bits(AnimMode::kByHand));
    static_cast<Bone*>(copy->FindChild("late"))->RotateEntity(0, 0, 90);
    Global3D::UpdateWorld();
    EXPECT_THAT(Posed(*copy, 5), IsCloseTo(SkinnedBar::Expected(90)[5]));
}

TEST_F(Skinning, BoneCopyTakesItsTurnKeysAndMatricesButNoMesh) {
    SkinnedBar bar;
    bar.joint->RotateEntity(10, 20, 30);
    bar.joint->n_px = 4;
    bar.joint->kqw = 0.5f;
    bar.mesh->AddAnimSeq(3);
    bar.mesh->SetAnimKey(2);

    auto* const copy = static_cast<Bone*>(bar.joint->CopyEntity(bar.mesh));
    EXPECT_EQ(copy->rotmat, bar.joint->rotmat);
    EXPECT_EQ(copy->inv_mat, bar.joint->inv_mat);
    EXPECT_EQ(copy->n_px, 4);
    EXPECT_EQ(copy->kqw, 0.5f);
    ASSERT_TRUE(copy->keys);
    EXPECT_NE(copy->keys.get(), bar.joint->keys.get());
    EXPECT_EQ(copy->keys->frames, 3);
    EXPECT_EQ(copy->keys->qz, bar.joint->keys->qz);
    EXPECT_EQ(copy->collision_type, 0);
    EXPECT_EQ(bar.mesh->bones.size(), 2u);

    copy->PositionEntity(0, 0, 0);  // Rebuilds its matrix from its own turn.
    EXPECT_THAT(copy->mat, IsCloseTo(bar.joint->rotmat * bar.mesh->mat));
}

TEST_F(Skinning, SkinMeshChoosesTheLastSurfaceForANumberOutOfRange) {
    Mesh* const plain = Mesh::CreateMesh();
    plain->CreateSurface()->AddVertex(0, 0, 0);
    plain->SkinMesh(1, 0, 1, 1, 0, 0, 0, 0, 0, 0);  // Not animated: nothing to write into.
    EXPECT_TRUE(plain->anim_surf_list.empty());

    Mesh* const animated = Mesh::CreateMesh();
    for (int i = 0; i < 3; ++i) animated->CreateSurface()->AddVertex(0, 0, 0);
    animated->CreateBone(animated);
    for (const int surface : {0, 99, -1}) {
        animated->SkinMesh(surface, 0, 1, 0.25f, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(animated->anim_surf_list[2]->vert_bone1_no[0], 1);
        EXPECT_EQ(animated->anim_surf_list[2]->vert_weight1[0], 0.25f);
        animated->anim_surf_list[2]->vert_bone1_no[0] = 0;
    }
    EXPECT_EQ(animated->anim_surf_list[0]->vert_bone1_no[0], 0);
}

TEST_F(Skinning, VertexAnimatedSurfacesKeepTheirKeyTimes) {
    Mesh* const mesh = Mesh::CreateMesh();
    mesh->CreateSurface()->AddVertex(1, 2, 3);
    mesh->AddAnimSeq(8);
    const std::vector<float> times = mesh->anim_surf_list[0]->vert_weight4;
    mesh->SkinMesh(1, 0, 1, 0.5f, 1, 0.5f, 1, 0.5f, 1, 0.5f);
    Animation::VertexDeform(*mesh);
    EXPECT_EQ(mesh->anim_surf_list[0]->vert_weight4, times);
    EXPECT_THAT(Posed(*mesh, 0), IsCloseTo(Vector{1, 2, 3}));
}

using SkinnedPicture = SceneTest;

TEST_F(SkinnedPicture, BentBarShowsWhereTheHandWorkedPositionsSay) {
    // At a distance of 3 the 64-pixel picture spans 6 units each way: 32 / 3 pixels a unit.
    const auto pixel = [](float x, float y) {
        const Frame frame = RenderFrame();
        return frame.At(static_cast<int>(kMiddle + x * kMiddle / 3),
                        static_cast<int>(kMiddle - y * kMiddle / 3));
    };
    SkinnedBar bar;
    bar.mesh->PositionEntity(-1, -0.5f, 3);
    bar.mesh->EntityColor(255, 0, 0);
    bar.mesh->EntityFX(Bits(Fx::kFullBright) | Bits(Fx::kTwoSided));
    bar.mesh->Animate(Bits(AnimMode::kByHand));
    const auto red = IsColor(255, 0, 0), black = IsColor(0, 0, 0);
    // Points of the world: the fixed left part, where the right end lies straight, and where the
    // turned right end lies: about (1, 0.7) of the bar, by `SkinnedBar::Expected`.
    const float left[] = {-0.8f, -0.5f}, straight[] = {0.7f, -0.5f}, bent[] = {0, 0.2f};

    Global3D::UpdateWorld();
    EXPECT_THAT(pixel(left[0], left[1]), red);
    EXPECT_THAT(pixel(straight[0], straight[1]), red);
    EXPECT_THAT(pixel(bent[0], bent[1]), black);

    bar.joint->RotateEntity(0, 0, 90);
    Global3D::UpdateWorld();
    EXPECT_THAT(pixel(left[0], left[1]), red);
    EXPECT_THAT(pixel(straight[0], straight[1]), black);
    EXPECT_THAT(pixel(bent[0], bent[1]), red);
}

}  // namespace
}  // namespace lumora::test
