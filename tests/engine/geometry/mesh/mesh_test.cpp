#include "engine/geometry/mesh/mesh.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/scene/pivot.h"
#include "engine/geometry/texture/texture.h"
#include "tests/engine/core/scene/tree_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::engine {
namespace {

using testing::ElementsAre;
using Meshes = test::TreeTest;

TEST_F(Meshes, MeasureTheirVerticesOnDemand) {
    Mesh* const mesh = Mesh::CreateMesh();
    EXPECT_EQ(mesh->MeshWidth(), 0);
    EXPECT_EQ(mesh->cull_radius, 1732050816.0f);

    Surface* const surface = mesh->CreateSurface();
    surface->AddVertex(2, 0, 0);
    surface->AddVertex(0, 4, -6);
    EXPECT_EQ((Vector{mesh->MeshWidth(), mesh->MeshHeight(), mesh->MeshDepth()}),
              (Vector{2, 4, 6}));
    EXPECT_EQ(mesh->min_z, -6);
    EXPECT_FLOAT_EQ(mesh->cull_radius, std::sqrt(27.0f));

    mesh->cull_radius = -5;
    mesh->ScaleMesh(10, 1, 1);
    EXPECT_EQ(mesh->MeshWidth(), 20);
    EXPECT_EQ(mesh->cull_radius, -5) << "fixed by the caller";
}

TEST_F(Meshes, AreBlendedFromTheFirstSeeThroughSurfaceOn) {
    Mesh* const mesh = Mesh::CreateMesh();
    const std::array surfaces = {mesh->CreateSurface(), mesh->CreateSurface(),
                                 mesh->CreateSurface()};
    const auto verdicts = [&] {
        return std::array{mesh->Alpha(), surfaces[0]->alpha_enable, surfaces[1]->alpha_enable,
                          surfaces[2]->alpha_enable};
    };
    surfaces[1]->brush.BrushBlend(3);
    EXPECT_THAT(verdicts(), ElementsAre(1, 0, 1, 1));
    surfaces[1]->brush.BrushBlend(1);
    mesh->EntityAlpha(0.5f);
    EXPECT_THAT(verdicts(), ElementsAre(1, 1, 1, 1));

    Texture replacing;
    replacing.blend = 0;
    mesh->EntityTexture(replacing);
    EXPECT_THAT(verdicts(), ElementsAre(0, 0, 0, 0));
}

TEST_F(Meshes, ThatShareSurfacesMayBeFreedInAnyOrder) {
    std::array order = {0, 1, 2, 3};
    do {
        Mesh* const source = Mesh::CreateQuad();
        Mesh* const copy = source->CopyEntity()->AsMesh();
        const std::array meshes = {source, copy, copy->CopyEntity()->AsMesh(), copy->RepeatMesh()};
        EXPECT_EQ(source->shared_surf, 2);
        EXPECT_EQ(copy->shared_surf, 1);
        const Ref<Surface> surface = source->GetSurface(1);
        for (const int next : order) {
            ASSERT_NE(surface.get(), nullptr);
            EXPECT_EQ(meshes[next]->GetSurface(1), surface.get());
            meshes[next]->FreeEntity();
        }
        EXPECT_EQ(surface.get(), nullptr);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Meshes, CopyMeshSharesOnlyWhatHangsBelowAnotherKindOfEntity) {
    Mesh* const source = Mesh::CreateCube();
    Mesh::CreateQuad(source);
    Mesh::CreateQuad(Pivot::CreatePivot(source));
    source->GetSurface(1)->brush.BrushFX(2);
    source->EntityAlpha(0.5f);

    Mesh* const copy = source->CopyMesh();
    copy->ScaleMesh(3, 3, 3);
    EXPECT_EQ(source->MeshWidth(), 2);
    EXPECT_EQ(copy->MeshWidth(), 6);
    EXPECT_EQ(copy->brush.alpha, 0.5f);
    EXPECT_EQ(copy->GetSurface(1)->brush.fx, 2);
    EXPECT_EQ(copy->GetSurface(1)->tris, source->GetSurface(1)->tris);
    EXPECT_EQ(copy->GetChild(1)->AsMesh()->shared_surf, 0);
    EXPECT_EQ(copy->GetChild(2)->GetChild(1)->AsMesh()->shared_surf, 1);
}

TEST_F(Meshes, CopiesAnimateByThemselvesAndKnowWhetherTheyAreListed) {
    Mesh* const source = Mesh::CreateQuad();
    source->anim_surf_list.push_back(source->GetSurface(1)->ClonePositions());
    source->anim_surf_list[0]->vert_weight2 = {0.5f};
    source->anim_list = 1;
    EXPECT_EQ(source->CopyEntity()->anim_list, 0);

    source->anim_update = 1;
    Mesh* const playing = source->CopyEntity()->AsMesh();
    EXPECT_EQ(playing->anim_list, 1);
    EXPECT_EQ(source->RepeatMesh()->anim_list, 0);
    EXPECT_THAT(test::Items(Entity::animate_list), ElementsAre(playing));
    EXPECT_NE(playing->anim_surf_list[0], source->anim_surf_list[0]);
    EXPECT_THAT(playing->anim_surf_list[0]->vert_weight2, ElementsAre(0.5f));
}

TEST_F(Meshes, ARepeatHasGeometryButEditsNone) {
    Mesh* const source = Mesh::CreateCube();
    source->PositionEntity(9, 9, 9);
    source->collision_type = 1;
    Entity* const parent = Pivot::CreatePivot();
    parent->PositionEntity(1, 2, 3);

    Mesh* const repeat = source->RepeatMesh(parent);
    EXPECT_EQ((Vector{repeat->prev_x, repeat->prev_y, repeat->prev_z}), (Vector{1, 2, 3}));
    EXPECT_TRUE(Entity::collision_type_list[1].Contains(*repeat));
    repeat->ScaleMesh(5, 5, 5);
    repeat->CreateSurface();
    EXPECT_EQ(repeat->MeshWidth(), 2);
    EXPECT_EQ(repeat->CountSurfaces(), -1);

    repeat->AddMesh(*source);
    EXPECT_EQ(source->GetSurface(1)->no_tris, 24);
}

TEST_F(Meshes, AreCopiedWithFewAllocationsAndTurnedWithNone) {
    Mesh* const cube = Mesh::CreateCube();
    cube->CopyEntity()->FreeEntity();
    Entity* copy = nullptr;
    EXPECT_LE(test::CountAllocations([&] { copy = cube->CopyEntity(); }), 4u);
    EXPECT_EQ(test::CountAllocations([&] { copy->TurnEntity(1, 2, 3); }), 0u);
}

}  // namespace
}  // namespace lumora::engine
