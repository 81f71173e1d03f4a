#include <gmock/gmock.h>

#include <array>
#include <memory>

#include "tests/commands/command_test.h"
#include "tests/support/allocation_counter.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

using MeshCommands = WorldTest;
using PlaneCommands = CommandTest;
using SpriteCommands = CommandTest;

auto IsAt(float x, float y, float z) {
    constexpr float kTolerance = 1e-4f;
    return ElementsAre(FloatNear(x, kTolerance), FloatNear(y, kTolerance),
                       FloatNear(z, kTolerance));
}

std::array<float, 3> PositionOf(Handle<TSurface> surface, int vertex) {
    return {VertexX(surface, vertex), VertexY(surface, vertex), VertexZ(surface, vertex)};
}

std::array<float, 3> NormalOf(Handle<TSurface> surface, int vertex) {
    return {VertexNX(surface, vertex), VertexNY(surface, vertex), VertexNZ(surface, vertex)};
}

/// A mesh of one vertex.
std::shared_ptr<TMesh> CreatePoint(float x, float y, float z, Handle<TEntity> parent = nullptr) {
    auto mesh = CreateMesh(parent);
    AddVertex(CreateSurface(mesh), x, y, z);
    return mesh;
}

TEST_F(MeshCommands, RotateMeshTurnsAsRotateEntityDoes) {
    const auto pivot = CreatePivot();
    RotateEntity(pivot, 30, 50, 70);
    TFormPoint(1, 2, 3, pivot, nullptr);
    const auto turned = IsAt(TFormedX(), TFormedY(), TFormedZ());

    for (const auto rotate : {RotateMesh, RotateAnimMesh}) {
        const auto mesh = CreatePoint(1, 2, 3);
        rotate(mesh, 30, 50, 70);
        EXPECT_THAT(PositionOf(GetSurface(mesh, 1), 0), turned);
    }
}

TEST_F(MeshCommands, SurfaceWrapperLivesAsLongAsAnyMeshListsTheSurface) {
    const auto cube = CreateCube();
    const auto repeat = RepeatMesh(cube), own = CopyMesh(cube);
    const auto surface = GetSurface(cube, 1);
    const std::shared_ptr<TBrush> brush = surface->brush;
    EXPECT_NE(GetSurface(own, 1), surface);

    FreeSurface(surface);
    FreeEntity(cube);
    EXPECT_EQ(CountVertices(surface), 24);
    EXPECT_TRUE(repeat->surf_list.Contains(surface));

    FreeEntity(repeat);
    EXPECT_FALSE(surface->exists || brush->exists);
    EXPECT_EQ(AddVertex(surface, 0, 0, 0) + CountVertices(surface), 0);
}

TEST_F(MeshCommands, SurfacesThatTheEngineAddsAreFoundAndCounted) {
    const auto red = CreateQuad(), whole = CreateCube();
    const auto brush = CreateBrush(255, 0, 0);
    PaintMesh(red, brush);
    EXPECT_EQ(FindSurface(whole, brush), nullptr);

    AddMesh(red, whole);
    ASSERT_NE(GetSurface(whole, 2), nullptr);
    EXPECT_EQ(FindSurface(whole, brush), GetSurface(whole, 2));
    EXPECT_EQ(FindSurface(whole, nullptr), nullptr);
    EXPECT_EQ(whole->CountVertices(), 24 + 4);
    EXPECT_EQ(whole->CountTriangles(), 12 + 2);

    FreeBrush(brush);
    EXPECT_EQ(CreateSurface(whole, brush), nullptr);
}

TEST_F(MeshCommands, ListOperationsMoveOwnershipAndLeaveTheCountToTheCaller) {
    const auto mesh = CreateMesh();
    const auto listed = NewSurface(), removed = NewSurface();
    MeshListAdd(mesh, listed);
    MeshListAdd(mesh, removed, 1);
    EXPECT_EQ(CountSurfaces(mesh), 0);
    EXPECT_THAT(mesh->surf_list.Snapshot(), ElementsAre(listed));
    EXPECT_THAT(mesh->anim_surf_list.Snapshot(), ElementsAre(removed));

    mesh->MeshListRemove(mesh->anim_surf_list, removed);
    FreeEntity(mesh);
    EXPECT_FALSE(listed->exists);
    EXPECT_TRUE(removed->exists);
    FreeSurface(removed);
    EXPECT_FALSE(removed->exists);
}

TEST_F(MeshCommands, BoneArrayOperationsServeOnlyTheBoneList) {
    constexpr int kBones = TMesh::BoneList::kListId;
    const auto mesh = CreateMesh();
    const auto bone = mesh->CreateBone(mesh);
    EXPECT_EQ(mesh->is_anim, 1);
    EXPECT_THAT(mesh->bones.Snapshot(), ElementsAre(bone));

    // Three places, of which 0 holds the bone and 1 stays empty.
    mesh->MeshArrayResize(kBones, 3);
    mesh->MeshArraySet(kBones, 2, bone);
    mesh->MeshArraySet(kBones, 3, bone);
    mesh->MeshArraySet(kBones + 1, 1, bone);
    mesh->MeshArrayResize(kBones + 1, 0);
    EXPECT_THAT(mesh->bones.Snapshot(), ElementsAre(bone, bone));

    mesh->MeshListRemove(mesh->bones, bone);
    EXPECT_TRUE(mesh->bones.empty());
    TMesh::CopyBonesList(mesh);
    EXPECT_THAT(mesh->bones.Snapshot(), ElementsAre(bone));
}

TEST_F(MeshCommands, SubtreeOperationsReachUnwrappedMeshesBelowOtherClasses) {
    const auto model = CreatePoint(0, 0, 0);
    CreatePoint(1, 1, 1, CreatePivot(model));
    const auto copy = CopyEntity(model);

    ScaleAnimMesh(copy, 2, 3, 4);
    PositionAnimMesh(copy, 10, 0, 0);
    EXPECT_EQ(GetChild(copy, 1), nullptr);

    copy->CreateAllChildren();
    const auto pivot = std::dynamic_pointer_cast<TPivot>(GetChild(copy, 1));
    const auto leaf = std::dynamic_pointer_cast<TMesh>(GetChild(pivot, 1));
    EXPECT_THAT(PositionOf(GetSurface(copy, 1), 0), IsAt(10, 0, 0));
    EXPECT_THAT(PositionOf(GetSurface(leaf, 1), 0), IsAt(12, 3, 4));
}

TEST_F(MeshCommands, CollapseAnimMeshPlacesCopiesInTheWorldAndSparesTheSources) {
    const auto top = CreatePoint(1, 0, 0);
    const auto child = CreatePoint(0, 1, 0, top);
    const auto sharer = CopyEntity(child, CreatePivot(top));
    PositionEntity(top, 0, 0, 5);
    ScaleEntity(sharer, 3, 3, 3);
    TEntity::FreeObject(sharer->instance);
    const int entities = TEntity::ent_map.size();

    const auto whole = top->CollapseAnimMesh();
    ASSERT_EQ(CountSurfaces(whole), 3);
    EXPECT_THAT(PositionOf(GetSurface(whole, 1), 0), IsAt(1, 0, 5));
    EXPECT_THAT(PositionOf(GetSurface(whole, 2), 0), IsAt(0, 1, 5));
    EXPECT_THAT(PositionOf(GetSurface(whole, 3), 0), IsAt(0, 3, 5));
    EXPECT_THAT(PositionOf(GetSurface(child, 1), 0), IsAt(0, 1, 0));
    EXPECT_EQ(TEntity::ent_map.size(), entities + 1);
}

TEST_F(MeshCommands, TransformVerticesWorksOnTheStoredZAndRenewsTheBounds) {
    const auto cube = CreateCube();
    const auto surface = GetSurface(cube, 1);
    const auto [x, y, z] = PositionOf(surface, 0);
    EXPECT_EQ(MeshWidth(cube), 2);
    *surface->reset_vbo = *cube->reset_col_tree = 0;

    const auto matrix = NewMatPtr();
    matrix->SetTranslate(0, 0, 7);
    matrix->Scale(3, 1, 1);
    cube->TransformVertices(matrix);
    EXPECT_THAT(PositionOf(surface, 0), IsAt(3 * x, y, z + 7));
    EXPECT_EQ(MeshWidth(cube), 6);
    EXPECT_EQ(*surface->reset_vbo, 1);
    EXPECT_EQ(*cube->reset_col_tree, 1);
}

TEST_F(MeshCommands, UpdateVerticesNormalsAveragesTheFacesWithAreaInWorldSpace) {
    const auto mesh = CreateMesh();
    const auto surface = CreateSurface(mesh);
    AddVertex(surface, 0, 0, 0);
    AddVertex(surface, 4, 0, 0);
    AddVertex(surface, 0, 0, 9);
    AddVertex(surface, 0, 2, 0);
    const int lonely = AddVertex(surface, 8, 0, 0);
    VertexNormal(surface, lonely, 0.5f, 0, 0);
    AddTriangle(surface, 0, 2, 1);       // A floor,
    AddTriangle(surface, 0, 3, 1);       // a wall that faces the viewer,
    AddTriangle(surface, 0, 1, lonely);  // and a line.
    RotateEntity(mesh, 0, 180, 0);

    EXPECT_EQ(mesh->UpdateVerticesNormals(nullptr), 0);
    EXPECT_EQ(mesh->UpdateVerticesNormals(surface), 1);
    EXPECT_THAT(NormalOf(surface, 0), IsAt(0, 0.5f, 0.5f));
    EXPECT_THAT(NormalOf(surface, 2), IsAt(0, 1, 0));
    EXPECT_THAT(NormalOf(surface, 3), IsAt(0, 0, 1));
    EXPECT_THAT(NormalOf(surface, lonely), IsAt(0.5f, 0, 0));
}

TEST_F(PlaneCommands, DivisionsAreLimitedAndRebuildingAllocatesNothing) {
    CameraRange(camera, 1, 100);
    const struct {
        int divisions, triangles;
        float least, most;
    } cases[] = {{0, 2, 0, 300}, {3, 18, -100, 200}, {100, 8192, -150, 150}};
    for (const auto& c : cases) {
        const auto plane = CreatePlane(c.divisions);
        RenderWorld();
        const auto grid = GetSurface(plane, 1);
        EXPECT_EQ(CountTriangles(grid), c.triangles);
        EXPECT_THAT(PositionOf(grid, 0), IsAt(c.least, 0, c.least));
        EXPECT_THAT(PositionOf(grid, CountVertices(grid) - 1), IsAt(c.most, 0, c.most));
        EXPECT_EQ(CountAllocations([&] { TMesh::UpdatePlane(plane); }), 0u);
    }
}

TEST_F(PlaneCommands, FollowsTheCameraWhileItsTextureStaysInTheWorld) {
    const Color texels[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    const auto texture = CreateTexture(2, 2, 1);
    BufferToTex(texture, texels);
    ScaleTexture(texture, 8, 8);
    EntityTexture(CreatePlane(), texture);
    CameraRange(camera, 1, 20);
    RotateEntity(camera, 90, 0, 0);

    // The middles of the texels lie 2 and 6 units into each repeat.
    const struct {
        float x, z;
        int texel;
    } views[] = {{2, -2, 0}, {6, -2, 1}, {2, -6, 2}, {802, 798, 0}, {-802, 802, 3}};
    for (const auto& view : views) {
        PositionEntity(camera, view.x, 2, view.z);
        RenderWorld();
        EXPECT_THAT(RenderMiddle(), IsColor(texels[view.texel], 12)) << view.x << ", " << view.z;
    }
}

TEST_F(PlaneCommands, LeavesTheListWithItsParentAndWaitsForACamera) {
    const auto pivot = CreatePivot();
    CreatePlane(2, pivot);
    const auto kept = CreatePlane();
    FreeEntity(pivot);
    EXPECT_THAT(TMesh::plane_list.Snapshot(), ElementsAre(kept));

    FreeEntity(camera);
    RenderWorld();
    EXPECT_EQ(kept->CountVertices(), 0);
    ClearWorld();
    EXPECT_TRUE(TMesh::plane_list.empty());
}

TEST_F(SpriteCommands, SettingsAndFieldsShapeThePicture) {
    const auto white = IsColor(255, 255, 255);
    const auto sprite = CreateSprite();
    PositionEntity(sprite, 0, 0, 4);
    ScaleSprite(sprite, 2, 1);
    EXPECT_EQ(RenderFrame().Count(white), 32 * 16);

    *sprite->scale_y = 0.5f;
    HandleSprite(sprite, -1, 0);
    const Frame frame = RenderFrame();
    EXPECT_EQ(frame.Count(white), 32 * 8);
    EXPECT_THAT(frame.At(60, 32), white);
}

TEST_F(SpriteCommands, CopiesAreSpritesThatOutliveTheirSource) {
    CapturedLog log;
    TGlobal3D::Log_New = 1;
    const auto sprite = CreateSprite();
    EXPECT_THAT(log.lines, ElementsAre(" New TEntity", " New TMesh", " New TSprite"));

    RotateSprite(sprite, 30);
    const auto quad = GetSurface(sprite, 1);
    const std::shared_ptr<TSprite> copy = CopyEntity(sprite);
    FreeEntity(sprite);
    EXPECT_EQ(*copy->angle, 30);
    EXPECT_EQ(GetSurface(copy, 1), quad);
    EXPECT_EQ(LoadSprite("no such image.png"), nullptr);
}

}  // namespace
}  // namespace lumora::test
