#include "engine/core/collision/tree/mesh_collider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/collision/pick.h"
#include "engine/geometry/mesh/mesh.h"
#include "tests/engine/core/collision/collision_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using namespace engine;
using CollisionTree = CollisionTest;

Entity* PickDown(float x, float z) { return Pick::LinePick(x, 10, z, 0, -20, 0); }

TEST_F(CollisionTree, LetsNoRaySlipThroughASeamOrACorner) {
    Mesh* const sphere = Put(Mesh::CreateSphere(12), {31.7f, -5.3f, 12.9f});
    sphere->RotateEntity(17, 41, 5);
    sphere->EntityPickMode(kAsPolygons);
    const Surface& surface = *sphere->GetSurface(1);
    for (int triangle = 0; triangle < surface.CountTriangles(); ++triangle) {
        const auto [first, second, third] = surface.Corners(triangle);
        for (const float along : {0.0f, 0.3f, 0.5f}) {
            const Vector seam = Lerp(surface.Position(first), surface.Position(second), along);
            const Vector outside = seam * Between(2, 200);
            const Vector from =
                Entity::TFormPoint(outside.x, outside.y, outside.z, sphere, nullptr);
            const Vector to = sphere->WorldPosition();
            ASSERT_EQ(Pick::Pick(from.x, from.y, from.z, to.x, to.y, to.z), sphere);
        }
    }
}

TEST_F(CollisionTree, LeavesOutUnsoundTrianglesAndKeepsTheNumbersOfTheOthers) {
    Mesh* const mesh = Mesh::CreateMesh();
    mesh->EntityPickMode(kAsPolygons);
    EXPECT_EQ(PickDown(0, 0), nullptr);

    mesh->CreateSurface()->AddVertex(0, 0, 0);
    Surface* const surface = mesh->CreateSurface();
    for (const Vector& at : {Vector{-1, 0, -1}, {0, 0, 1}, {1, 0, -1}, {NAN, 0, 0}}) {
        surface->AddVertex(at.x, at.y, at.z);
    }
    surface->AddTriangle(0, 1, 4);
    for (int i = 0; i < 40; ++i) surface->AddTriangle(0, 1, i % 2 ? 3 : 1);
    surface->AddTriangle(0, 1, 2);

    ASSERT_EQ(PickDown(0, 0), mesh);
    EXPECT_EQ(Pick::PickedSurface(), surface);
    EXPECT_EQ(Pick::PickedTriangle(), 41);
}

TEST_F(CollisionTree, IsBuiltOnlyForPolygonsAndAgainAfterAnEditThatRepeatsDoNotFollow) {
    Mesh* const cube = Mesh::CreateCube();
    cube->EntityPickMode(kAsBox);
    EXPECT_EQ(PickDown(0, 0), cube);
    EXPECT_EQ(cube->col_tree, nullptr);

    cube->EntityPickMode(kAsPolygons);
    Mesh* const repeat = Put(cube->RepeatMesh(), {10, 0, 0});
    EXPECT_EQ(repeat->col_tree, cube->col_tree);
    cube->ScaleMesh(1, 3, 1);
    EXPECT_EQ(PickDown(0, 0), cube);
    EXPECT_NEAR(Pick::PickedY(), 3, 1e-5);

    cube->FreeEntity();
    EXPECT_EQ(PickDown(10, 0), repeat);
    EXPECT_NEAR(Pick::PickedY(), 1, 1e-5);
    repeat->MarkShapeChanged();
    EXPECT_EQ(PickDown(10, 0), repeat);
    EXPECT_NEAR(Pick::PickedY(), 3, 1e-5);
}

TEST_F(CollisionTree, IsRebuiltWithoutAllocating) {
    const Surface& ball = *Mesh::CreateSphere()->GetSurface(1);
    MeshInfo info;
    MeshCollider tree;
    const auto rebuild_at = [&](float height) {
        info.Clear();
        info.AddSurface(ball, 0, {{}, {0, height, 0}});
        tree.Rebuild(info);
    };
    rebuild_at(0);
    EXPECT_EQ(CountAllocations([&] { rebuild_at(4); }), 0u);
    CollisionHit hit;
    ASSERT_TRUE(tree.Collide({{0, 10, 0}, {0, -10, 0}}, 0, {}, hit));
    EXPECT_NEAR(hit.time, 0.5f, 1e-5);
}

TEST_F(CollisionTree, CrossesAnotherOnlyWhereTheirSurfacesDo) {
    Mesh* const sphere = Mesh::CreateSphere();
    sphere->TreeCheck();
    const MeshCollider& ball = *sphere->col_tree;
    const Matrix3 half{{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}};
    EXPECT_TRUE(MeshCollider::TreesIntersect(ball, ball, {half, {1, 0, 0}}));
    EXPECT_FALSE(MeshCollider::TreesIntersect(ball, ball, {half, {}})) << "inside";
    EXPECT_FALSE(MeshCollider::TreesIntersect(ball, ball, {half, {1.1f, 1.1f, 0}})) << "outside";
    EXPECT_FALSE(MeshCollider::TreesIntersect(ball, MeshCollider(), {}));
}

}  // namespace
}  // namespace lumora::test
