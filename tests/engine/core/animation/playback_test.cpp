#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/animation/animation.h"
#include "engine/core/animation/animation_modes.h"
#include "engine/core/base/flags.h"
#include "engine/core/scene/pivot.h"
#include "engine/core/world/global3d.h"
#include "tests/engine/core/animation/animation_test.h"
#include "tests/engine/core/math/math_matchers.h"

namespace lumora::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;

constexpr int kLoop = Bits(AnimMode::kLoop), kPingPong = Bits(AnimMode::kPingPong),
              kOnce = Bits(AnimMode::kOnce), kStop = Bits(AnimMode::kStopped);
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// A vertex-animated mesh of one vertex whose x is the frame, from 0 to 20. Sequence 1 is the
/// frames 10 to 20, sequence 2 the single frame 5.
class Playback : public AnimationTest {
protected:
    Playback() {
        mesh->CreateSurface()->AddVertex(0, 0, 0);
        EXPECT_EQ(mesh->AddAnimSeq(20), 0);
        mesh->PositionEntity(20, 0, 0);
        mesh->SetAnimKey(20, 1, 0, 0);  // Before the old key at 20, which is never reached.
        mesh->PositionEntity(10, 0, 0);
        mesh->SetAnimKey(10, 1, 0, 0);
        mesh->PositionEntity(0, 0, 0);
        EXPECT_EQ(mesh->ExtractAnimSeq(10, 20), 1);
        EXPECT_EQ(mesh->ExtractAnimSeq(5, 5), 2);
    }

    float X() const { return Posed(*mesh, 0).x; }

    void Update(int times = 1) {
        for (int i = 0; i < times; ++i) Global3D::UpdateEntityAnim(*mesh);
    }

    Mesh* const mesh = Mesh::CreateMesh();
};

TEST_F(Playback, VertexKeysGiveTheFrameAsX) {
    EXPECT_THAT(mesh->anim_surf_list[0]->vert_weight4, ElementsAre(0, 10, 20, 20));
    for (const float frame : {0.0f, 5.0f, 10.0f, 12.5f, 20.0f}) {
        Animation::AnimateMesh(*mesh, frame, 0, 20);
        EXPECT_FLOAT_EQ(X(), frame);
    }
    Animation::AnimateMesh(*mesh, 30, 0, 20);  // After the last key: that key.
    EXPECT_FLOAT_EQ(X(), 0);
    Animation::AnimateMesh(*mesh, -5, 0, 20);  // Before the first: on from the last key.
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(Playback, EachModeStepsAsItShould) {
    struct Case {
        int mode;
        float speed;
        int sequence;
        float time;
        int direction;
        float next_time;
        int next_mode;
        int next_direction;
    };
    const Case cases[] = {
        {kLoop, 2.5f, 1, 19, 1, 11.5f, kLoop, 1},
        {kLoop, 1, 1, 15, 1, 16, kLoop, 1},
        {kLoop, -1, 1, 10.5f, 1, 19.5f, kLoop, 1},  // Wraps at the low end too.
        {kLoop, 25, 1, 15, 1, 20, kLoop, 1},        // A step longer than the sequence.
        {kLoop, 1, 2, 5, 1, 5, kLoop, 1},           // A single frame.
        {kLoop, kInfinity, 1, 15, 1, 10, kLoop, 1},
        {kPingPong, 1, 1, 19.5f, 1, 18.5f, kPingPong, -1},
        {kPingPong, 1, 1, 15, -1, 14, kPingPong, -1},
        {kPingPong, 1, 1, 10.5f, -1, 10.5f, kPingPong, 1},
        {kPingPong, -1, 1, 15, 1, 16, kPingPong, 1},
        {kPingPong, 1, 1, 15, 0, 15, kPingPong, 0},
        {kOnce, 1, 1, 19.5f, 1, 20, kStop, 1},
        {kOnce, 1, 1, 15, 1, 16, kOnce, 1},
        {kOnce, -1, 1, 10.5f, 1, 10, kStop, 1},
        {7, 1, 1, 15, 1, 15, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", speed " << c.speed << " at "
                                        << c.time << " going " << c.direction);
        mesh->Animate(c.mode, c.speed, c.sequence);
        mesh->anim_time = c.time;
        mesh->anim_dir = c.direction;
        Update();
        EXPECT_FLOAT_EQ(X(), c.time);  // Posed first, then moved on.
        EXPECT_FLOAT_EQ(mesh->anim_time, c.next_time);
        EXPECT_EQ(mesh->anim_mode, c.next_mode);
        EXPECT_EQ(mesh->anim_dir, c.next_direction);
    }
}

TEST_F(Playback, WorldSpeedScalesTheStep) {
    mesh->Animate(kLoop, 1.5f, 1);
    Global3D::UpdateWorld(2);
    EXPECT_FLOAT_EQ(mesh->anim_time, 13);
}

TEST_F(Playback, TimeOfAnAnimatedEntityThatIsNoMeshMovesOnToo) {
    Pivot* const pivot = Pivot::CreatePivot();
    pivot->Animate(kLoop, 1);
    Global3D::UpdateWorld();
    EXPECT_EQ(pivot->anim_time, 0);  // Not animated.
    pivot->anim = Bits(AnimKind::kBones);
    pivot->anim_seqs_last[0] = 4;
    Global3D::UpdateWorld();
    EXPECT_EQ(pivot->anim_time, 1);
}

TEST_F(Playback, OneShotStopsAtItsLastFrame) {
    mesh->Animate(kOnce, 4, 1);
    Update(3);  // Poses 10, 14 and 18; 22 is past the end.
    EXPECT_FLOAT_EQ(X(), 18);
    EXPECT_FLOAT_EQ(mesh->anim_time, 20);
    EXPECT_EQ(mesh->anim_mode, kStop);
    EXPECT_EQ(mesh->anim_update, 1);
    EXPECT_EQ(mesh->AnimTime(), 0);  // As for any stopped animation.
    Update();
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_EQ(mesh->anim_update, 0);
    mesh->anim_time = 12;
    Update();
    EXPECT_FLOAT_EQ(X(), 20);
}

TEST_F(Playback, TransitionBlendsIntoTheFirstFrameThenPlays) {
    struct Case {
        int transition;
        std::vector<float> x;  // After each update.
    };
    const Case cases[] = {
        {0, {10, 11, 12}},
        {1, {10, 11, 12}},  // Starts at the first frame, not at frame 0.
        {2, {10, 10, 11}},
        {3, {7, 10, 10, 11}},  // Halfway from 4, then all the way.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transition);
        mesh->SetAnimTime(4);
        ASSERT_FLOAT_EQ(X(), 4);
        mesh->Animate(kLoop, 1, 1, c.transition);
        EXPECT_EQ(mesh->AnimTime(), 0);
        std::vector<float> x;
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            Update();
            x.push_back(X());
        }
        EXPECT_THAT(x, testing::Pointwise(FloatNear(1e-5f), c.x));
        EXPECT_EQ(mesh->anim_trans, 0);
        EXPECT_FLOAT_EQ(mesh->AnimTime(), c.x.back() + 1 - 10);
    }
}

TEST_F(Playback, SetAnimTimeWrapsAnyTimeIntoTheSequence) {
    struct Case {
        float time;
        float frame;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{25, 15},         {0, 10},         {10, 20},    {20, 20},
                          {-3, 17},         {-10, 10},       {-11, 19},   {kInfinity, 10},
                          {-kInfinity, 10}, {nan, 10},       {1e30f, -1}, {-1e30f, -1},
                          {3e9f, -1},       {-7.77e12f, -1}, {-1e-6f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        mesh->SetAnimTime(c.time, 1);
        if (c.frame >= 0) {
            EXPECT_FLOAT_EQ(mesh->anim_time, c.frame);
        } else {
            EXPECT_GE(mesh->anim_time, 10);
            EXPECT_LE(mesh->anim_time, 20);
        }
        EXPECT_FLOAT_EQ(X(), mesh->anim_time);
        EXPECT_EQ(mesh->anim_mode, Bits(AnimMode::kHeld));
        EXPECT_EQ(mesh->anim_update, 0);
    }
    mesh->SetAnimTime(3, 2);  // Shorter than a frame: not wrapped.
    EXPECT_FLOAT_EQ(mesh->anim_time, 8);
    mesh->SetAnimTime(kInfinity, 2);
    EXPECT_FLOAT_EQ(mesh->anim_time, 5);

    Update();  // Held until the next `Animate`.
    EXPECT_FLOAT_EQ(mesh->anim_time, 5);
}

TEST_F(Playback, SequencesThatDoNotExistChangeNothing) {
    mesh->Animate(kPingPong, 2, 1);
    mesh->anim_time = 13;
    for (const int sequence : {3, -1, 1 << 30}) {
        mesh->Animate(kLoop, 1, sequence);
        mesh->SetAnimTime(4, sequence);
        EXPECT_EQ(mesh->ExtractAnimSeq(1, 2, sequence), 0);
    }
    EXPECT_EQ(mesh->AddAnimSeq(-1), 0);
    EXPECT_EQ(mesh->anim_mode, kPingPong);
    EXPECT_EQ(mesh->anim_seq, 1);
    EXPECT_FLOAT_EQ(mesh->anim_time, 13);
    EXPECT_EQ(mesh->no_seqs, 2);
    EXPECT_EQ(mesh->Sequence(0)->last, 20);
}

TEST_F(Playback, AnimateListsAnEntityThatIsNotListed) {
    mesh->Animate(kLoop, 1, 1);
    Mesh* const copy = static_cast<Mesh*>(mesh->CopyEntity());
    Mesh* const marked = static_cast<Mesh*>(mesh->CopyEntity());
    Entity::animate_list.Remove(*marked);
    marked->anim_list = 1;
    for (Mesh* const listed : {copy, marked}) listed->Animate(kLoop, 1, 1);
    Global3D::UpdateWorld();
    EXPECT_THAT(Items(Entity::animate_list), ElementsAre(mesh, copy, marked));
    EXPECT_FLOAT_EQ(marked->anim_time, 11);
    mesh->Animate(kLoop, 1, 1);
    EXPECT_EQ(Entity::animate_list.size(), 3u);
}

TEST_F(Playback, SequencesAreAddedAndCut) {
    Mesh* const still = Mesh::CreateMesh();
    Surface* const surface = still->CreateSurface();
    surface->AddVertex(1, 2, 3);
    surface->AddVertex(4, 5, 6);
    EXPECT_EQ(still->AddAnimSeq(10), 0);
    EXPECT_EQ(still->anim, Bits(AnimKind::kVertices));
    EXPECT_EQ(still->Sequence(0)->last, 10);
    const std::vector<float> keys(surface->vert_coords.begin(), surface->vert_coords.begin() + 12);
    EXPECT_THAT(keys, ElementsAre(1, 2, -3, 4, 5, -6, 1, 2, -3, 4, 5, -6));
    EXPECT_EQ(still->AddAnimSeq(5), 1);
    EXPECT_EQ(still->Sequence(1)->first, 10);
    EXPECT_EQ(still->Sequence(1)->last, 15);
    EXPECT_EQ(still->Sequence(0)->last, 15);
    EXPECT_THAT(still->anim_surf_list[0]->vert_weight4, ElementsAre(0, 15));

    EXPECT_EQ(still->AddAnimSeq(20), 2);  // 15 to 35.
    EXPECT_EQ(still->ExtractAnimSeq(5, 8, 2), 3);
    EXPECT_EQ(still->Sequence(3)->first, 20);
    EXPECT_EQ(still->Sequence(3)->last, 23);
    EXPECT_EQ(still->ExtractAnimSeq(5, 8), 4);  // From sequence 0: frames as given.
    EXPECT_EQ(still->Sequence(4)->first, 5);
    EXPECT_EQ(Pivot::CreatePivot()->AddAnimSeq(10), 0);
}

TEST_F(Playback, VertexKeyIsMovedThenScaledThenTurned) {
    Mesh* const still = Mesh::CreateMesh();
    still->CreateSurface()->AddVertex(1, 0, 0);
    still->AddAnimSeq(10);
    still->PositionEntity(1, 2, 3);
    still->ScaleEntity(2, 2, 2);
    still->RotateEntity(0, 90, 0);
    still->SetAnimKey(0, 1, 1, 1);  // Before the old key 0.
    EXPECT_THAT(still->anim_surf_list[0]->vert_weight4, ElementsAre(0, 0, 10));
    // (1, 0, 0) + (1, 2, 3) = (2, 2, 3); doubled (4, 4, 6); a yaw of 90 takes (x, z) to (-z, x).
    Animation::AnimateMesh(*still, 0, 0, 10);
    EXPECT_THAT(Posed(*still, 0), IsCloseTo(Vector{-6, 4, 4}));
    still->SetAnimKey(5, 0, 0, 1);
    Animation::AnimateMesh(*still, 5, 0, 10);
    EXPECT_THAT(Posed(*still, 0), IsCloseTo(Vector{-6, 4, 4} * 2));  // From the first key.
}

TEST_F(Playback, EqualKeyTimesAndTimesOutsideTheKeys) {
    // Key times 0, 10, 20, 20: at 20 the first of the equal pair, whose gap counts as 1.
    Animation::AnimateMesh(*mesh, 20, 0, 20);
    EXPECT_FLOAT_EQ(X(), 20);
    std::vector<float>& times = mesh->anim_surf_list[0]->vert_weight4;
    times = {0, 10, 10, 20};
    Animation::AnimateMesh(*mesh, 10.5f, 0, 20);
    EXPECT_FLOAT_EQ(X(), 20 * 0.95f);
    times = {10, 10, 10, 10};  // Before them all: key 0 from the last, 0 frames apart.
    Animation::AnimateMesh(*mesh, 5, 0, 20);
    EXPECT_FLOAT_EQ(X(), 0);
    times = {0, 10, 20, 20, 30, 40};  // More times than key blocks.
    Animation::AnimateMesh(*mesh, 35, 0, 20);
    EXPECT_FLOAT_EQ(X(), 0);
    mesh->anim_trans = 0;
    Animation::AnimateMesh2(*mesh, 0, 10, 20);  // All the way at once.
    EXPECT_FLOAT_EQ(X(), 10);
}

}  // namespace
}  // namespace lumora::test
