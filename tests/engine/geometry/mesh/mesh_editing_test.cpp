#include <gmock/gmock.h>

#include "engine/core/scene/pivot.h"
#include "engine/geometry/mesh/sprite.h"
#include "tests/engine/core/math/math_matchers.h"
#include "tests/engine/core/scene/tree_test.h"

namespace lumora::engine {
namespace {

using test::IsCloseTo;
using testing::ElementsAre;
using MeshEditing = test::TreeTest;

Vector Lowest(Mesh& mesh) {
    mesh.GetBounds();
    return {mesh.min_x, mesh.min_y, mesh.min_z};
}

Vector Highest(Mesh& mesh) {
    mesh.GetBounds();
    return {mesh.max_x, mesh.max_y, mesh.max_z};
}

TEST_F(MeshEditing, AddMeshMergesSurfacesWithEqualBrushes) {
    Mesh* const source = Mesh::CreateCylinder(8);
    const Surface& caps = *source->GetSurface(2);
    source->MeshColor(255, 0, 51, 0.5f);
    source->CreateSurface()->brush.BrushFX(1);
    Mesh* const destination = Mesh::CreateQuad();
    destination->GetSurface(1)->brush.BrushAlpha(0.5f);

    source->AddMesh(*destination);
    ASSERT_EQ(destination->CountSurfaces(), 2);
    const Surface& merged = *destination->GetSurface(2);
    EXPECT_EQ(merged.no_verts, 18 + 16);
    EXPECT_THAT(merged.Corners(16), ElementsAre(18, 20, 22));
    EXPECT_EQ(merged.Position(21), caps.Position(3));
    EXPECT_EQ(merged.Normal(21), caps.Normal(3));
    EXPECT_EQ(merged.VertexU(21, 1), caps.VertexU(3, 1));
    EXPECT_EQ(merged.VertexAlpha(21), 0.5f);
    EXPECT_EQ(destination->MeshHeight(), 2);
}

TEST_F(MeshEditing, AMeshAddedToItselfDoublesAlsoPastWhatASurfaceHolds) {
    Mesh* const mesh = Mesh::CreateQuad();
    mesh->EntityBlend(3);
    for (int i = 0; i < 14; ++i) mesh->AddMesh(*mesh);
    ASSERT_EQ(mesh->CountSurfaces(), 1);
    ASSERT_EQ(mesh->GetSurface(1)->no_verts, Surface::kMaxVertices);

    mesh->AddMesh(*mesh);
    ASSERT_EQ(mesh->CountSurfaces(), 2);
    EXPECT_EQ(mesh->GetSurface(2)->brush.blend, 3);
    EXPECT_THAT(mesh->GetSurface(2)->Corners(32767), ElementsAre(65532, 65534, 65535));
}

TEST_F(MeshEditing, MovesVerticesAsAnEntityWouldBeMoved) {
    Mesh* const placed = Mesh::CreateCube();
    placed->ScaleEntity(1, 2, 3);
    placed->RotateEntity(10, 20, 30);
    placed->PositionEntity(4, 5, 6);
    Mesh* const edited = Mesh::CreateCube();
    edited->ScaleMesh(1, 2, 3);
    edited->RotateMesh(10, 20, 30);
    edited->PositionMesh(4, 5, 6);

    const Surface& before = *placed->GetSurface(1);
    const Surface& after = *edited->GetSurface(1);
    for (int vertex = 0; vertex < before.no_verts; ++vertex) {
        const Vector p = before.Position(vertex);
        const Vector n = before.Normal(vertex);
        EXPECT_THAT(after.Position(vertex),
                    IsCloseTo(Entity::TFormPoint(p.x, p.y, p.z, placed, nullptr)));
        EXPECT_THAT(after.Normal(vertex),
                    IsCloseTo(Entity::TFormNormal(n.x, n.y, n.z, placed, nullptr)));
    }
}

TEST_F(MeshEditing, FlipTurnsTrianglesAndNormalsAndKeepsTheBounds) {
    Mesh* const mesh = Mesh::CreateQuad();
    Surface& surface = *mesh->GetSurface(1);
    surface.reset_vbo = mesh->reset_bounds = mesh->reset_col_tree = 0;
    mesh->FlipMesh();
    EXPECT_EQ(surface.TriangleNZ(1), 4);
    EXPECT_EQ(surface.VertexNZ(3), 1);
    EXPECT_THAT((std::array{surface.reset_vbo, mesh->reset_bounds, mesh->reset_col_tree}),
                ElementsAre(0x14, 0, 1));
}

TEST_F(MeshEditing, FitsIntoABox) {
    struct Case {
        Vector extent, box;
        int uniform;
        Vector lowest, highest, normal;
    };
    for (const Case& c : {Case{{2, 1, 1}, {4, 4, 4}, 1, {0, 1, 1}, {4, 3, 3}, {.5f, .5f, .5f}},
                          {{1, 1, 2}, {4, 4, 4}, 1, {1, 1, 0}, {3, 3, 4}, {.5f, .5f, .5f}},
                          {{2, 1, 1}, {4, 4, 4}, 2, {0, 0, 0}, {4, 4, 4}, {.5f, .25f, .25f}},
                          {{2, 1, 0}, {4, 4, 4}, 0, {0, 0, 0}, {4, 4, 0}, {.5f, .25f, 1}},
                          {{2, 1, 0}, {4, 4, 0}, 1, {0, 1, 0}, {4, 3, 0}, {.5f, .5f, 1}},
                          {{2, 1, 1}, {4, 0, 4}, 1, {2, 0, 2}, {2, 0, 2}, {1, 1, 1}},
                          {{0, 0, 0}, {4, 4, 4}, 1, {2, 2, 2}, {2, 2, 2}, {1, 1, 1}}}) {
        Mesh& mesh = *Mesh::CreateCube();
        mesh.ScaleMesh(c.extent.x / 2, c.extent.y / 2, c.extent.z / 2);
        mesh.GetSurface(1)->VertexNormal(0, 1, 1, 1);
        const Vector origin{10, 20, 30};
        mesh.FitMesh(origin.x, origin.y, origin.z, c.box.x, c.box.y, c.box.z, c.uniform);
        EXPECT_THAT(Lowest(mesh), IsCloseTo(origin + c.lowest));
        EXPECT_THAT(Highest(mesh), IsCloseTo(origin + c.highest));
        EXPECT_THAT(mesh.GetSurface(1)->Normal(0), IsCloseTo(c.normal));
    }
}

TEST_F(MeshEditing, CollapsingLeavesSharedSurfacesAsTheyWere) {
    Entity* const top = Pivot::CreatePivot();
    top->PositionEntity(0, 0, 5);
    Mesh* const cube = Mesh::CreateCube(top);
    cube->RepeatMesh(Pivot::CreatePivot(top))->PositionEntity(10, 0, 0);
    Sprite* const sprite = Sprite::CreateSprite(top);
    sprite->PositionEntity(0, 20, 0);
    Mesh::CreateQuad(sprite)->PositionEntity(-30, 0, 0);

    Mesh& all = *Mesh::CollapseChildren(*top, *Mesh::CreateMesh());
    EXPECT_EQ(all.GetSurface(1)->no_tris, 12 + 12 + 2 + 2);
    EXPECT_EQ(Lowest(all), (Vector{-31, -1, 4}));
    EXPECT_EQ(Highest(all), (Vector{11, 21, 6}));
    EXPECT_EQ(Highest(*cube), (Vector{1, 1, 1}));
    EXPECT_EQ(Highest(*sprite), (Vector{1, 1, 0}));
}

TEST_F(MeshEditing, BakesLightIntoTheVerticesThatFaceIt) {
    Mesh* const mesh = Mesh::CreateQuad();
    Surface& surface = *mesh->GetSurface(1);
    mesh->MeshColor(100, 0, 0, 0.25f);
    mesh->EntityAlpha(0.5f);
    surface.VertexNormal(1, 0, 0, 1);
    mesh->LightMesh(100, 0, 0, 4, -1, -1, -2);
    EXPECT_FLOAT_EQ(surface.VertexRed(0), 300);
    EXPECT_EQ(surface.VertexAlpha(0), 0.5f);
    EXPECT_FLOAT_EQ(surface.VertexRed(1), 100);
    EXPECT_EQ(surface.VertexAlpha(1), 0.25f);

    mesh->LightMesh(50, 0, 0);
    EXPECT_FLOAT_EQ(surface.VertexRed(1), 150);
    EXPECT_EQ(surface.VertexAlpha(1), 1);
}

}  // namespace
}  // namespace lumora::engine
