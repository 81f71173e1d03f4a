#include "engine/special/octree.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/core/collision/pick.h"
#include "engine/core/scene/pivot.h"
#include "engine/geometry/shader/shader.h"
#include "tests/engine/core/collision/collision_test.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/engine/scene_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using namespace engine;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

std::vector<Mesh*> Listed() {
    std::vector<Mesh*> meshes;
    for (Mesh* mesh : Camera::render_list) meshes.push_back(mesh);
    return meshes;
}

Mesh* CubeAt(const Vector& position, float size = 1) {
    Mesh* const cube = Mesh::CreateCube();
    cube->PositionEntity(position.x, position.y, position.z);
    cube->ScaleEntity(size, size, size);
    return cube;
}

using OcTrees = SceneTest;

TEST_F(OcTrees, PutEachMeshInTheNodeOfItsLevelThatHoldsItsPoint) {
    OcTree* const tree = OcTree::CreateOcTree(100, 100, 100);
    EXPECT_FALSE(Entity::entity_list.Contains(*tree));
    EXPECT_TRUE(Terrain::terrain_list.Contains(*tree));

    Mesh* const block = Mesh::CreateCube();
    tree->OctreeBlock(block, 1, 10, 10, 10, 0, 500);
    ASSERT_FALSE(tree->root.IsLeaf());
    const OcTree::Node& node = *tree->root.children[7];
    EXPECT_EQ(node.centre, (Vector{50, 50, 50}));
    EXPECT_EQ(node.half, (Vector{50, 50, 50}));
    EXPECT_EQ(node.mesh, block);
    EXPECT_EQ(node.far_sq, 250000);
    EXPECT_EQ(tree->root.children[0]->mesh, nullptr);
    EXPECT_FALSE(Global3D::root_ent->child_list.Contains(*block));

    // Outside the root box, or at a negative level, nothing changes.
    Mesh* const mesh = Mesh::CreateCube();
    for (const auto& [level, x] : {std::pair{1, 100.0f}, {-1, 0.0f}, {0, -100.5f}}) {
        tree->OctreeMesh(mesh, level, x, 0, 0, 0, 100);
        EXPECT_EQ(mesh->hide, 0);
        EXPECT_EQ(mesh->GetParent(), nullptr);
    }
    tree->OctreeMesh(nullptr, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(tree->root.mesh, nullptr);
}

TEST_F(OcTrees, ShowEachMeshOnlyBetweenItsDistances) {
    OcTree* const tree = OcTree::CreateOcTree(100, 100, 100);
    Mesh* const coarse = CubeAt({50, 50, 50});
    Mesh* const fine = CubeAt({75, 75, 75});
    tree->OctreeMesh(coarse, 1, 50, 50, 50, 30, 60);
    tree->OctreeMesh(fine, 2, 50, 50, 50, 0, 1000);
    EXPECT_EQ(coarse->GetParent(), tree);

    struct Case {
        Vector eye;
        std::vector<Mesh*> shown;
    };
    const Case cases[] = {
        {{50, 50, 40}, {fine}},          // Nearer than the coarse mesh's near distance.
        {{50, 50, 5}, {coarse, fine}},   // Between: both.
        {{50, 50, -50}, {coarse}},       // Beyond the coarse node's far distance.
        {{75, 75, 75}, {coarse, fine}},  // At the fine node's very centre, where near 0 holds.
    };
    for (const Case& view : cases) {
        SCOPED_TRACE(testing::Message() << view.eye.z);
        camera->PositionEntity(view.eye.x, view.eye.y, view.eye.z);
        RenderWorld();
        EXPECT_THAT(Listed(), UnorderedElementsAreArray(view.shown));
        EXPECT_EQ(coarse->hide + fine->hide, 2);
    }
}

TEST_F(OcTrees, ForgetWhatAPickShowedBeforeTheyDraw) {
    OcTree* const tree = OcTree::CreateOcTree(10, 10, 10);
    tree->EntityPickMode(2);
    Mesh* const coarse = CubeAt({5, 5, 5});
    tree->OctreeMesh(coarse, 1, 5, 5, 5, 0, 20);
    Mesh* const fine = CubeAt({7.5f, 7.5f, 7.5f}, 0.5f);
    fine->EntityPickMode(2);
    tree->OctreeMesh(fine, 2, 5, 5, 5, 0, 100);

    EXPECT_EQ(Pick::LinePick(7.5f, 7.5f, -20, 0, 0, 40), fine);
    EXPECT_EQ(fine->hide, 0);
    camera->PositionEntity(5, 5, -30);  // Beyond the coarse node's far distance.
    RenderWorld();
    EXPECT_EQ(fine->hide, 1);
    EXPECT_THAT(Listed(), UnorderedElementsAre(coarse));
}

TEST_F(OcTrees, ShowTheMeshesNearAPickThatTestsTheTreeAsASphereOrBox) {
    // The tree itself is tested as a sphere that the line passes by, but it still shows the
    // meshes near the line, so that the mesh behind it in the pick list can be hit.
    OcTree* const tree = OcTree::CreateOcTree(10, 10, 10);
    for (const int mode : {1, 3}) {
        tree->EntityPickMode(mode);
        Mesh* const fine = CubeAt({7.5f, 7.5f, 7.5f}, 0.5f);
        fine->EntityPickMode(2);
        tree->OctreeMesh(fine, 2, 5, 5, 5, 0, 100);
        ASSERT_EQ(fine->hide, 1);
        EXPECT_EQ(Pick::LinePick(7.5f, 7.5f, -20, 0, 0, 40), fine) << "pick mode " << mode;
        EXPECT_EQ(fine->hide, 0);
        fine->FreeEntity();
    }
}

TEST_F(OcTrees, DrawABlockAsTheMeshWouldLookInItsBox) {
    Mesh* const alone = CubeAt({0, 0, 6});
    alone->EntityColor(250, 120, 0);
    Mesh* const quad = AddQuad({0, 90, 200}, 3);
    quad->ScaleEntity(0.5f, 0.5f, 1);
    const Frame expected = RenderFrame();
    alone->FreeEntity();

    OcTree* const tree = OcTree::CreateOcTree(1, 1, 1);  // The box (-1, -1, -1) to (1, 1, 1).
    tree->PositionEntity(0, 0, 6);
    Mesh* const block = Mesh::CreateCube();
    block->EntityColor(250, 120, 0);
    tree->OctreeBlock(block, 1, 0.5f, 0.5f, 0.5f, 0, 100);
    tree->OctreeBlock(block, 1, -0.5f, -0.5f, -0.5f, 0, 100);
    tree->OctreeBlock(block, 1, 0.5f, -0.5f, 0.5f, 0, 100);
    tree->OctreeBlock(block, 1, -0.5f, 0.5f, -0.5f, 0, 100);
    tree->OctreeBlock(block, 1, 0.5f, 0.5f, -0.5f, 0, 100);
    tree->OctreeBlock(block, 1, -0.5f, -0.5f, 0.5f, 0, 100);
    tree->OctreeBlock(block, 1, -0.5f, 0.5f, 0.5f, 0, 100);
    tree->OctreeBlock(block, 1, 0.5f, -0.5f, -0.5f, 0, 100);
    // Eight cubes of half size fill the cube of the first picture.
    const Frame blocks = RenderFrame();
    EXPECT_EQ(blocks.Count(IsColor(250, 120, 0)), expected.Count(IsColor(250, 120, 0)));
    EXPECT_EQ(blocks.At(kMiddle, kMiddle), expected.At(kMiddle, kMiddle));
    EXPECT_THAT(Listed(), UnorderedElementsAre(quad));
}

TEST_F(OcTrees, ListOneInstanceOfASeeThroughBlockPerNodeAndReuseThem) {
    OcTree* const tree = OcTree::CreateOcTree(10, 10, 10);
    tree->PositionEntity(0, 0, 40);
    Mesh* const block = Mesh::CreateCube();
    block->EntityAlpha(0.5f);
    for (const float x : {-5.0f, 5.0f}) tree->OctreeBlock(block, 1, x, -5, -5, 0, 100);
    tree->OctreeBlock(block, 1, 5, 5, 5, 0, 100);
    RenderWorld();
    ASSERT_EQ(Camera::render_list.size(), 3);
    std::vector<float> distances;
    for (const Mesh* mesh : Camera::render_list) {
        EXPECT_NE(mesh, block);
        EXPECT_EQ(mesh->surf_list, block->surf_list);
        distances.push_back(mesh->alpha_order);
    }
    EXPECT_GT(distances[0], distances[2]);  // Farthest first.
    const std::vector<Mesh*> first = Listed();
    RenderWorld();
    EXPECT_EQ(CountAllocations([] { RenderWorld(); }), 0u);
    EXPECT_THAT(Listed(), UnorderedElementsAreArray(first));
    tree->FreeEntity();
    EXPECT_EQ(Entity::store.size(), 2);  // The camera and the block.
}

TEST_F(OcTrees, AreCopiedWithTheirBlocksAndFreedByAWorldReset) {
    OcTree* const tree = OcTree::CreateOcTree(10, 10, 10);
    Mesh* const block = Mesh::CreateCube();
    Mesh* const mesh = Mesh::CreateCube();
    tree->OctreeBlock(block, 2, 1, 1, 1, 0, 100);
    tree->OctreeMesh(mesh, 2, -1, -1, -1, 0, 100);
    auto* const copy = static_cast<OcTree*>(tree->CopyEntity());
    EXPECT_TRUE(Entity::entity_list.Contains(*copy));
    EXPECT_TRUE(Terrain::terrain_list.Contains(*copy));
    EXPECT_EQ(copy->root.children[7]->children[0]->mesh, block);
    EXPECT_EQ(copy->root.children[0]->children[7]->mesh, nullptr);
    EXPECT_EQ(copy->TerrainDetail(10), 0);
    Global3D::ClearWorld();
    EXPECT_TRUE(Terrain::terrain_list.empty());
    EXPECT_EQ(Entity::store.size(), 0);
}

TEST_F(OcTrees, LeaveTheirMeshesAtTheTopLevelWhereTheyStandWhenTheyAreFreed) {
    // However the octree goes: by itself, with its parent, or from a shader's code while the
    // octree draws a block.
    enum class Way { kItself, kWithItsParent, kInsideItsDraw };
    for (const Way way : {Way::kItself, Way::kWithItsParent, Way::kInsideItsDraw}) {
        SCOPED_TRACE(static_cast<int>(way));
        Mesh* const mesh = CubeAt({1, 0, 6}, 0.75f);
        mesh->TurnEntity(10, 45, 0);
        mesh->EntityColor(250, 120, 0);
        mesh->EntityPickMode(2);
        const Frame alone = RenderFrame();
        const Matrix world = mesh->mat;

        const Ref<Pivot> holder = Pivot::CreatePivot();
        holder->PositionEntity(0.5f, -1, 2);
        holder->TurnEntity(0, 30, 0);
        OcTree* const tree = OcTree::CreateOcTree(10, 10, 10, holder);
        tree->PositionEntity(0, 1, 3);
        tree->TurnEntity(20, -10, 30);
        tree->ScaleEntity(2, 1, 0.5f);
        tree->OctreeMesh(mesh, 1, 0, 0, 0, 0, 100);
        ASSERT_EQ(mesh->GetParent(), tree);
        EXPECT_THAT(mesh->mat, IsCloseTo(world));

        Mesh* const block = Mesh::CreateCube();
        Shader* const shader = Shader::CreateShaderMaterial("");
        const Ref<OcTree> gone = tree;
        const Ref<Mesh> kept = mesh;
        shader->ShaderFunction(
            [&gone] {
                if (gone) gone->FreeEntity();
            },
            nullptr);
        block->ShadeMesh(shader);
        tree->OctreeBlock(block, 0, 0, 0, 0, 0, 100);

        switch (way) {
            case Way::kItself: tree->FreeEntity(); break;
            case Way::kWithItsParent: holder->FreeEntity(); break;
            case Way::kInsideItsDraw: RenderWorld(); break;
        }
        EXPECT_FALSE(gone);
        ASSERT_TRUE(kept);
        EXPECT_EQ(mesh->GetParent(), nullptr);
        EXPECT_TRUE(Global3D::root_ent->child_list.Contains(*mesh));
        EXPECT_THAT(mesh->mat, IsCloseTo(world));
        EXPECT_EQ(mesh->hide, 0);
        EXPECT_EQ(RenderFrame(), alone);
        EXPECT_EQ(Pick::LinePick(1, 0, -10, 0, 0, 30), mesh);

        for (Entity* const left : {static_cast<Entity*>(mesh), static_cast<Entity*>(block)}) {
            left->FreeEntity();
        }
        shader->FreeShader();
        if (holder) holder->FreeEntity();
        EXPECT_EQ(Entity::store.size(), 1);  // The camera.
    }
}

class OcTreeContacts : public CollisionTest {};

TEST_F(OcTreeContacts, ArePickedAndCollidedWithThroughTheirMeshes) {
    OcTree* const tree = OcTree::CreateOcTree(10, 10, 10);
    tree->EntityPickMode(kAsPolygons);
    tree->EntityType(2);
    Mesh* const block = Mesh::CreateCube();
    tree->OctreeBlock(block, 1, 5, -5, 5, 0, 100);  // The box (0, -10, 0) to (10, 0, 10).
    Mesh* const mesh = CubeAt({-5, -5, 5});
    mesh->EntityPickMode(kAsPolygons);
    tree->OctreeMesh(mesh, 1, -5, -5, 5, 0, 100);
    Mesh* const distant = CubeAt({-5, -5, -5});
    distant->EntityPickMode(kAsPolygons);
    tree->OctreeMesh(distant, 1, -5, -5, -5, 50, 100);  // Has a near distance: never collides.

    EXPECT_EQ(Pick::LinePick(5, 20, 5, 0, -40, 0), tree);
    EXPECT_NEAR(Pick::PickedY(), 0, 1e-4f);
    EXPECT_EQ(Pick::LinePick(-5, 20, 5, 0, -40, 0), mesh);
    EXPECT_NEAR(Pick::PickedY(), -4, 1e-4f);
    EXPECT_EQ(Pick::LinePick(-5, 20, -5, 0, -40, 0), nullptr);
    EXPECT_EQ(Pick::LinePick(5, 20, -5, 0, -40, 0), nullptr);

    Pivot* const ball = Put(Pivot::CreatePivot(), {7, 5, 3});
    ball->EntityType(1);
    Global3D::Collisions(1, 2, kAsPolygons, kStop);
    Global3D::UpdateWorld();
    ball->PositionEntity(7, -5, 3);
    Global3D::UpdateWorld();
    EXPECT_NEAR(ball->EntityY(), 1, 1e-3f);
}

}  // namespace
}  // namespace lumora::test
