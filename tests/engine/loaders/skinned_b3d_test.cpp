#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/animation/bone.h"
#include "engine/geometry/mesh/mesh.h"
#include "tests/engine/engine_reset.h"
#include "tests/models/model_files.h"
#include "tests/support/temp_folder.h"

namespace lumora::test {
namespace {

using namespace engine;

class SkinnedB3D : public testing::Test {
protected:
    ~SkinnedB3D() override { FreeEverything(); }

    Mesh* Load(const TestModel& model) {
        return Mesh::LoadAnimMesh(folder.Write("skinned.b3d", MakeB3DFile(model)), nullptr);
    }

    /// The posed positions of the first surface, as the caller sees them.
    static std::vector<Vector> Pose(const Mesh& mesh) {
        const Surface& pose = *mesh.anim_surf_list.front();
        std::vector<Vector> positions;
        positions.reserve(pose.CountVertices());
        for (int v = 0; v < pose.CountVertices(); ++v) {
            const std::size_t first = 3 * static_cast<std::size_t>(v);
            positions.push_back(FlipZ({pose.vert_coords[first], pose.vert_coords[first + 1],
                                       pose.vert_coords[first + 2]}));
        }
        return positions;
    }

    static std::vector<Vector> Rest(Mesh& mesh) {
        std::vector<Vector> positions;
        const Surface& base = *mesh.GetSurface(1);
        positions.reserve(base.CountVertices());
        for (int v = 0; v < base.CountVertices(); ++v) positions.push_back(base.Position(v));
        return positions;
    }

    const TempFolder folder;
};

void ExpectNear(const Vector& actual, const Vector& expected, const std::string& label) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4f) << label;
}

TEST_F(SkinnedB3D, BonesJoinTheirMeshWithKeysAndBindPose) {
    Mesh* const limb = Load(SkinnedModel());
    ASSERT_NE(limb, nullptr);
    EXPECT_EQ(limb->anim, 1);
    EXPECT_EQ(limb->anim_seqs_last[0], 10);
    ASSERT_EQ(limb->bones.size(), 2u);
    const Bone* const hip = limb->bones[0];
    const Bone* const knee = limb->bones[1];
    ASSERT_TRUE(hip && knee);
    EXPECT_EQ(hip->EntityName(), "hip");
    EXPECT_EQ(knee->GetParent(), hip);
    EXPECT_EQ(knee->LocalPosition(), (Vector{0, 1, 0}));
    // Bones have their world matrices when the load returns.
    ExpectNear(knee->WorldPosition(), {0, 1, 0}, "knee");
    ASSERT_NE(knee->keys, nullptr);
    EXPECT_EQ(knee->keys->frames, 10);
    EXPECT_EQ(knee->keys->flags[10], 5);  // A position and a rotation.
}

TEST_F(SkinnedB3D, PosesTheKeysAndSoDoesACopy) {
    Mesh* const limb = Load(SkinnedModel());
    ASSERT_NE(limb, nullptr);
    Mesh* const copy = limb->CopyEntity()->AsMesh();
    const std::vector<Vector> rest = Rest(*limb);
    for (Mesh* const mesh : {limb, copy}) {
        mesh->SetAnimTime(0);
        const std::vector<Vector> first = Pose(*mesh);
        for (std::size_t v = 0; v < rest.size(); ++v) ExpectNear(first[v], rest[v], "frame 0");

        mesh->SetAnimTime(10);
        const std::vector<Vector> last = Pose(*mesh);
        // The bottom follows the hip up by 3 along z; the top turns about the knee, which the
        // hip takes along.
        const Vector knee{0, 1, 3};
        for (std::size_t v = 0; v < rest.size(); ++v) {
            if (rest[v].y == 0) {
                ExpectNear(last[v], rest[v] + Vector{0, 0, 3}, "bottom");
            } else {
                const Vector before = rest[v] - Vector{0, 1, 0};
                const Vector after = last[v] - knee;
                EXPECT_NEAR(after.z, before.z, 1e-4f);
                EXPECT_NEAR(std::hypot(after.x, after.y), std::hypot(before.x, before.y), 1e-4f);
                EXPECT_NEAR(after.x * before.x + after.y * before.y, 0, 1e-4f);  // A quarter turn.
            }
        }
    }
}

TEST_F(SkinnedB3D, WithoutKeysNoVertexMoves) {
    TestModel model = SkinnedModel();
    for (TestModel::Part& part : model.parts) part.keys.clear();
    model.parts[1].position = {0.5f, 0.25f, 2};
    Mesh* const limb = Load(model);
    ASSERT_NE(limb, nullptr);
    const std::vector<Vector> rest = Rest(*limb);
    limb->SetAnimTime(5);
    const std::vector<Vector> posed = Pose(*limb);
    for (std::size_t v = 0; v < rest.size(); ++v) ExpectNear(posed[v], rest[v], "still");
}

TEST_F(SkinnedB3D, LoadAnimSeqAppendsTheFramesOfAnotherFile) {
    Mesh* const limb = Load(SkinnedModel());
    ASSERT_NE(limb, nullptr);
    const std::string other = folder.Write("walk.b3d", MakeB3DFile(SkinnedModel()));
    EXPECT_EQ(limb->LoadAnimSeq(other), 1);
    EXPECT_EQ(limb->anim_seqs_last[0], 20);
    EXPECT_EQ(limb->bones[1]->keys->frames, 20);
    EXPECT_EQ(limb->LoadAnimSeq(folder.PathOf("missing.b3d")), 0);
    EXPECT_EQ(Entity::store.size(), 3);  // The limb and its two bones.
}

}  // namespace
}  // namespace lumora::test
