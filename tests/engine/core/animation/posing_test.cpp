#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/animation/animation.h"
#include "engine/core/animation/animation_modes.h"
#include "engine/core/animation/baked_frames.h"
#include "engine/core/base/flags.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/world/global3d.h"
#include "engine/loaders/formats/b3d/b3d_file.h"
#include "tests/engine/core/animation/animation_test.h"
#include "tests/engine/core/math/math_matchers.h"

namespace lumora::test {
namespace {

using namespace engine;
using testing::ElementsAre;

/// A mesh of one vertex with one bone, and a timeline of 20 frames.
class Posing : public AnimationTest {
protected:
    Posing() {
        mesh->CreateSurface()->AddVertex(0, 0, 0);
        bone = mesh->CreateBone(mesh);
        mesh->AddAnimSeq(20);
    }

    /// A position key whose x is the frame.
    void KeyAt(int frame) { bone->keys->SetPosition(frame, {static_cast<float>(frame), 0, 0}); }

    float PosedX(float time, int first = 10, int last = 20) {
        Animation::AnimateMesh(*mesh, time, first, last);
        return bone->px;
    }

    Mesh* const mesh = Mesh::CreateMesh();
    Bone* bone = nullptr;
};

TEST_F(Posing, KeySearchGoesOnFromTheOtherEndOfTheRange) {
    KeyAt(12);
    KeyAt(18);
    KeyAt(5);  // Outside the range: never read.
    struct Case {
        float time;
        float x;
    };
    // Before 12 the keys are 18 and 12, after 18 they are 18 and 12 again: the line through both
    // goes on, and the time is held within 10 to 20.
    for (const Case c : {Case{15, 15}, {11, 11}, {19, 19}, {12, 12}, {25, 20}, {-4, 10}}) {
        EXPECT_FLOAT_EQ(PosedX(c.time), c.x) << c.time;
    }
    bone->keys->flags[18] = 0;
    for (const float time : {10.0f, 15.0f, 20.0f}) EXPECT_FLOAT_EQ(PosedX(time), 12);
}

TEST_F(Posing, BoneWithoutKeysOrWithShortKeysTakesItsRestPose) {
    bone->n_px = 3;
    bone->n_py = 4;
    EXPECT_FLOAT_EQ(PosedX(15), 3);  // No key in the range.
    KeyAt(12);
    bone->keys->Resize(11);  // Shorter than the range: the key at 12 is gone.
    EXPECT_FLOAT_EQ(PosedX(15), 3);
    bone->keys.reset();
    EXPECT_FLOAT_EQ(PosedX(15), 3);
    EXPECT_FLOAT_EQ(bone->py, 4);
    EXPECT_THAT(bone->rotmat, IsCloseTo(Matrix{}));
}

TEST_F(Posing, RestRotationAndKeysFromTheSameModelAgree) {
    // A model file gives a bone its rotation as w, x, y, z; the readers keep it as the rest pose
    // and build the keys from (-w, x, y, -z).
    const float w = 0.5f, x = 0.5f, y = -0.5f, z = 0.5f;
    bone->n_qw = w, bone->n_qx = x, bone->n_qy = y, bone->n_qz = z;
    bone->keys->SetRotation(10, {x, y, -z, -w});
    Animation::AnimateMesh(*mesh, 10, 10, 20);
    const Matrix keyed = bone->rotmat;
    bone->keys->flags[10] = 0;
    Animation::AnimateMesh(*mesh, 10, 10, 20);
    EXPECT_THAT(bone->rotmat, IsCloseTo(keyed));
    EXPECT_THAT(keyed, testing::Not(IsCloseTo(Matrix{})));
}

TEST_F(Posing, SetAnimKeyRecordsAPoseThatPosingGivesBack) {
    bone->PositionEntity(1, 2, 3);
    bone->RotateEntity(10, 20, 30);
    const Matrix turn = bone->rotmat;
    mesh->SetAnimKey(7);
    EXPECT_EQ(bone->keys->flags[7], 7);
    bone->PositionEntity(0, 0, 0);
    bone->RotateEntity(0, 0, 0);
    mesh->SetAnimTime(7);
    EXPECT_THAT(bone->rotmat, IsCloseTo(turn));
    EXPECT_THAT(bone->LocalPosition(), IsCloseTo(Vector{1, 2, 3}));
    mesh->SetAnimKey(7, 1, 0, 0);  // Rotation and scale lose their flags.
    EXPECT_EQ(bone->keys->flags[7], 1);
}

TEST_F(Posing, KeysAreSizedToTheTimelineBeforeTheyAreRecorded) {
    Bone* const fresh = mesh->CreateBone(bone);  // An empty keys record.
    Bone* const bare = Bone::NewBone();
    mesh->bones.emplace_back(bare);  // No keys record at all: skipped.
    bone->keys->Resize(3);           // Shorter than the timeline.
    mesh->SetAnimKey(20);
    for (const Bone* keyed : {bone, fresh}) {
        EXPECT_EQ(keyed->keys->frames, 20);
        EXPECT_EQ(keyed->keys->qz.size(), 21u);
        EXPECT_EQ(keyed->keys->flags[20], 7);
    }
    EXPECT_FALSE(bare->keys);
    for (const float outside : {21.0f, -1.0f, 1e10f}) mesh->SetAnimKey(outside);
    EXPECT_EQ(bone->keys->flags.size(), 21u);
    bare->FreeEntity();
}

TEST_F(Posing, AddedSequenceGivesEveryBoneRoomForItsFrames) {
    KeyAt(20);
    EXPECT_EQ(mesh->AddAnimSeq(5), 2);
    EXPECT_EQ(bone->keys->frames, 25);
    EXPECT_EQ(bone->keys->px.size(), 26u);
    EXPECT_EQ(bone->keys->flags[20], 1);
    EXPECT_EQ(bone->keys->flags[25], 0);
}

TEST_F(Posing, ATimelineEndsByTheLastFrameThatAModelFileMayHave) {
    constexpr int kMax = formats::kMaxB3DFrames;
    struct Case {
        int length;
        int sequence;  ///< 0 when refused.
        int last;      ///< The timeline's last frame after it.
    };
    // Each case starts where the last one left off, so that the lengths add up.
    for (const Case c : {Case{400'000'000, 0, 20},
                         {std::numeric_limits<int>::max(), 0, 20},
                         {kMax - 19, 0, 20},
                         {600'000, 2, 600'020},
                         {600'000, 0, 600'020},
                         {kMax - 600'020, 3, kMax},
                         {1, 0, kMax},
                         {0, 4, kMax}}) {
        SCOPED_TRACE(testing::Message() << "length " << c.length);
        EXPECT_EQ(mesh->AddAnimSeq(c.length), c.sequence);
        EXPECT_EQ(mesh->Sequence(0)->last, c.last);
        EXPECT_EQ(bone->keys->frames, c.last);
    }
    EXPECT_EQ(mesh->no_seqs, 4);

    Mesh* const still = Mesh::CreateMesh();  // Would become vertex-animated.
    still->CreateSurface()->AddVertex(0, 0, 0);
    EXPECT_EQ(still->AddAnimSeq(kMax + 1), 0);
    EXPECT_EQ(still->anim, 0);
    EXPECT_EQ(mesh->AppendAnimSeq(*mesh), 0);  // Its own length again is too much.
}

TEST_F(Posing, AnotherModelsSequenceIsAppendedToTheBonesOfTheSameName) {
    mesh->AddAnimSeq(40);  // Frames 0 to 60.
    bone->name = "arm";
    Bone* const leg = mesh->CreateBone(mesh);
    leg->name = "leg";
    leg->keys->Resize(60);
    bone->keys->Resize(30);  // Shorter than the timeline, yet the new frames start at 60.

    Mesh* const model = Mesh::CreateMesh();
    model->CreateSurface()->AddVertex(0, 0, 0);
    Bone* const lender = model->CreateBone(model);
    lender->name = "arm";
    model->AddAnimSeq(40);
    lender->keys->SetPosition(0, {3, 0, 0});
    lender->keys->SetPosition(40, {7, 0, 0});

    const int sequence = mesh->AppendAnimSeq(*model);
    EXPECT_EQ(sequence, 3);
    EXPECT_EQ(mesh->Sequence(sequence)->first, 60);
    EXPECT_EQ(mesh->Sequence(sequence)->last, 100);
    EXPECT_EQ(mesh->Sequence(0)->last, 100);
    EXPECT_EQ(bone->keys->frames, 100);
    EXPECT_EQ(bone->keys->px.size(), 101u);
    EXPECT_THAT((std::vector{bone->keys->px[60], bone->keys->px[100]}), ElementsAre(3, 7));
    EXPECT_EQ(leg->keys->px.size(), 61u);
    EXPECT_FLOAT_EQ(PosedX(80, 60, 100), 5);

    Mesh* const still = Mesh::CreateMesh();
    EXPECT_EQ(mesh->AppendAnimSeq(*still), 0);
    EXPECT_EQ(still->AppendAnimSeq(*model), 0);
    EXPECT_EQ(mesh->no_seqs, 3);
}

TEST_F(Posing, TransitionBlendsFromTheLastPoseOrFromRest) {
    bone->keys->SetPosition(10, {10, 20, 30});
    bone->n_px = 1;
    bone->n_qw = 1;                                // The identity as a model file gives it.
    Animation::AnimateMesh2(*mesh, 0.5f, 10, 20);  // Never posed: from rest.
    EXPECT_THAT(bone->LocalPosition(), IsCloseTo(Vector{5.5f, 10, -15}));

    bone->kx = 2, bone->ky = 4, bone->kz = 6, bone->kqw = 1;
    Animation::AnimateMesh2(*mesh, 0.5f, 10, 20);
    EXPECT_THAT(bone->LocalPosition(), IsCloseTo(Vector{6, 12, -18}));
    EXPECT_THAT((std::vector{bone->kx, bone->ky, bone->kz}), ElementsAre(2, 4, 6));

    bone->keys->flags[10] = 0;
    Animation::AnimateMesh2(*mesh, 0.5f, 10, 20);  // No key to go to: straight to rest.
    EXPECT_THAT(bone->LocalPosition(), IsCloseTo(Vector{1, 0, 0}));
}

TEST_F(Posing, PoseByHandIsWhereATransitionStarts) {
    mesh->Animate(Bits(AnimMode::kByHand));
    bone->PositionEntity(1, 2, 3);
    bone->RotateEntity(30, 40, 50);
    const Matrix turn = bone->rotmat;
    Global3D::UpdateWorld();
    EXPECT_THAT((std::vector{bone->kx, bone->ky, bone->kz}), ElementsAre(1, 2, -3));
    bone->keys->SetPosition(10, {0, 0, 0});
    bone->keys->SetRotation(10, {});
    Animation::AnimateMesh2(*mesh, 0, 10, 20);
    EXPECT_THAT(bone->rotmat, IsCloseTo(turn));
    EXPECT_THAT(bone->LocalPosition(), IsCloseTo(Vector{1, 2, 3}));
}

TEST_F(Posing, BakedFramesCanAllBeShownAgain) {
    Mesh* const track = Mesh::CreateMesh();
    track->CreateSurface()->AddVertex(0, 0, 0);
    track->AddAnimSeq(4);
    track->PositionEntity(4, 0, 0);
    track->SetAnimKey(4, 1, 0, 0);  // x is the frame from 0 to 4.
    track->PositionEntity(0, 0, 0);
    Mesh* const repeat = track->RepeatMesh();
    ASSERT_EQ(repeat->anim, Bits(AnimKind::kBaked));
    for (const float frame : {2.0f, 0.0f, 3.5f, 4.0f, 99.0f, -7.0f, 1.0f}) {
        Animation::AnimateMesh(*repeat, frame, 0, 4);
        EXPECT_FLOAT_EQ(Posed(*repeat, 0).x, std::clamp(std::trunc(frame), 0.0f, 4.0f)) << frame;
        ASSERT_EQ(repeat->anim_surf_list.size(), 1u);
    }
    Mesh* const empty = Mesh::CreateMesh();
    empty->anim = Bits(AnimKind::kBaked);
    Animation::AnimateMesh(*empty, 1, 0, 4);
    EXPECT_TRUE(empty->anim_surf_list.empty());
}

}  // namespace
}  // namespace lumora::test
