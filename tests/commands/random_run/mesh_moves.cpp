#include <cstdint>
#include <memory>

#include "engine/geometry/mesh/mesh.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

/// Merging and collapsing double a mesh, so only small ones take part.
bool IsSmall(Handle<TMesh> mesh) {
    constexpr int kMostSurfaces = 6, kMostVertices = 300;
    int vertices = 0;
    for (const auto& surface : mesh->surf_list) vertices += surface->vert_coords.size() / 3;
    return mesh->surf_list.size() < kMostSurfaces && vertices < kMostVertices;
}

bool IsSmallTree(const std::shared_ptr<TMesh>& top) {
    if (!top || TEntity::CountAllChildren(top) > 3) return false;
    top->CreateAllChildren();
    for (const auto& child : top->child_list) {
        if (!IsSmallTree(std::dynamic_pointer_cast<TMesh>(child))) return false;
    }
    return IsSmall(top);
}

std::shared_ptr<TMesh> Make(RandomRun& run) {
    const auto parent = run.Parent();
    switch (run.Int(0, 10)) {
        case 0: return CreateMesh(parent);
        case 1: return CreateQuad(parent);
        case 2: return CreateSphere(run.Int(1, 5), parent);
        case 3: return CreateCylinder(run.Int(1, 6), run.Small(), parent);
        case 4: return CreateCone(run.Int(1, 6), run.Small(), parent);
        case 5: return CreatePlane(run.Small(), parent);
        case 6: return CreateSprite(parent);
        case 7: return run.OneIn(2) ? NewMesh() : NewSprite();
        case 8: return RepeatMesh(run.Pick<TMesh>(), parent);
        case 9: return RandomRun::HasRoom() ? CopyMesh(run.Pick<TMesh>(), parent) : nullptr;
        default: return CreateCube(parent);
    }
}

void Edit(RandomRun& run) {
    const auto mesh = run.Pick<TMesh>();
    const float x = run.Float(2), y = run.Float(2), z = run.Float(2);
    switch (run.Int(0, 13)) {
        case 0: return PositionMesh(mesh, x, y, z);
        case 1: return ScaleMesh(mesh, x, y, z);
        case 2: return RotateMesh(mesh, x, y, z);
        case 3: return PositionAnimMesh(mesh, x, y, z);
        case 4: return ScaleAnimMesh(mesh, x, y, z);
        case 5: return RotateAnimMesh(mesh, x, y, z);
        case 6: return FitMesh(mesh, 0, 0, 0, x, y, z, run.Small());
        case 7: return FlipMesh(mesh);
        case 8: return UpdateNormals(mesh);
        case 9: return PaintMesh(mesh, run.Pick<TBrush>());
        case 10: return LightMesh(mesh, 255, 128, 0, run.Float(), x, y, z);
        case 11: return Handle<TMesh>(mesh)->TransformVertices(run.Pick<TMatPtr>());
        case 12: return Handle<TMesh>(mesh)->TransformMesh(run.Pick<TMatPtr>());
        default: Handle<TMesh>(mesh)->UpdateVerticesNormals(run.Pick<TSurface>());
    }
}

void Merge(RandomRun& run) {
    const auto source = run.Pick<TMesh>(), target = run.Pick<TMesh>();
    if (IsSmall(source) && IsSmall(target)) AddMesh(source, target);
    if (!IsSmallTree(source)) return;
    const auto whole = source->CollapseAnimMesh();
    run.Keep(whole);
    if (run.OneIn(2)) source->CollapseChildren(source, whole);
}

void ListSurfaces(RandomRun& run) {
    const auto mesh = run.Pick<TMesh>();
    const auto surface = run.Pick<TSurface>();
    switch (run.Int(0, 8)) {
        case 0: return run.Keep(CreateSurface(mesh, run.Pick<TBrush>()));
        case 1: return run.Keep(FindSurface(mesh, run.Pick<TBrush>()));
        case 2: return run.Keep(run.OneIn(2) ? NewSurface() : CopySurface(surface));
        case 3: return FreeSurface(surface);
        case 4: return MeshListAdd(mesh, surface, run.OneIn(4));
        case 5: return mesh ? mesh->MeshListRemove(mesh->surf_list, surface) : void();
        case 6: *Handle<TMesh>(mesh)->no_surfs = run.Small(); return;
        default: return run.Keep(GetSurface(mesh, run.Small()));
    }
}

void Build(RandomRun& run) {
    const auto surface = run.Pick<TSurface>();
    const int vertex = run.Small();
    const float x = run.Float(), y = run.Float(), z = run.Float();
    switch (run.Int(0, 9)) {
        case 0: return ClearSurface(surface, run.Small(), run.Small());
        case 1: return VertexCoords(surface, vertex, x, y, z);
        case 2: return VertexNormal(surface, vertex, x, y, z);
        case 3: return VertexColor(surface, vertex, x, y, z);
        case 4: return VertexTexCoords(surface, vertex, x, y, z, run.Small());
        case 5: return PaintSurface(surface, run.Pick<TBrush>());
        case 6: return run.Keep(GetSurfaceBrush(surface));
        case 7: return Handle<TSurface>(surface)->RemoveTri(run.Small());
        default:
            AddVertex(surface, x, y, z);
            AddTriangle(surface, vertex, run.Small(), run.Small());
    }
}

/// Sets counts, corners and arrays at odds with one another.
void WriteInPlace(RandomRun& run) {
    const auto surface = run.Pick<TSurface>();
    if (!surface) return;
    switch (run.Int(0, 6)) {
        case 0: *surface->no_verts = run.Int(-2, 100); return;
        case 1: *surface->no_tris = run.Int(-2, 100); return;
        case 2: surface->tris[run.Small()] = static_cast<std::uint16_t>(run.Int(0, 65535)); return;
        case 3: *surface->vbo_enabled = run.Int(0, 1); return;
        case 4: surface->SurfaceFloatArrayResize(run.Int(0, 18), run.Int(-1, 40)); return;
        case 5: surface->SurfaceFloatArrayCopy(run.Int(0, 18), run.Pick<TSurface>()); return;
        default: return run.Keep(surface->brush);
    }
}

void Ask(RandomRun& run) {
    const auto mesh = run.Pick<TMesh>();
    const float size = MeshWidth(mesh) + MeshHeight(mesh) + MeshDepth(mesh);
    EXPECT_TRUE(Handle<TMesh>(mesh) || (size == 0 && CountSurfaces(mesh) == 0));

    const auto surface = run.Pick<TSurface>();
    const int vertex = TriangleVertex(surface, run.Small(), run.Small()) + run.Small();
    const int set = run.Small();
    const float sum =
        VertexX(surface, vertex) + VertexY(surface, vertex) + VertexZ(surface, vertex) +
        VertexNX(surface, vertex) + VertexNY(surface, vertex) + VertexNZ(surface, vertex) +
        VertexRed(surface, vertex) + VertexGreen(surface, vertex) + VertexBlue(surface, vertex) +
        VertexAlpha(surface, vertex) + VertexU(surface, vertex, set) +
        VertexV(surface, vertex, set) + VertexW(surface, vertex, set);
    EXPECT_TRUE(Handle<TSurface>(surface) || sum == 0);
    const int counts = CountVertices(surface) + CountTriangles(surface);
    EXPECT_TRUE(Handle<TSurface>(surface) || counts == 0);
}

void SetSprite(RandomRun& run) {
    const auto sprite = run.Pick<TSprite>();
    RotateSprite(sprite, run.Float(400));
    ScaleSprite(sprite, run.Float(), run.Float());
    HandleSprite(sprite, run.Float(), run.Float());
    SpriteViewMode(sprite, run.Small());
    SpriteRenderMode(sprite, run.Small());
}

void Check(RandomRun& run) {
    ExpectMapped<TSurface>(run);
    ExpectMapped<TMatPtr>(run);
    for (const auto& plane : TMesh::plane_list.Snapshot()) EXPECT_TRUE(plane->exists);

    const auto mesh = run.Pick<TMesh>();
    if (!mesh || !mesh->exists) return;
    EXPECT_EQ(mesh->surf_list.size(), std::ssize(mesh->object()->surf_list));
    ExpectMirrors(mesh->surf_list, mesh->object()->surf_list);
}

const MoveFamily kMeshMoves(
    {
        {"make a mesh", [](RandomRun& run) { run.Keep(Make(run)); }, 20},
        {"edit a mesh", Edit, 10},
        {"merge meshes", Merge},
        {"surface lists", ListSurfaces, 14},
        {"build a surface", Build, 10},
        {"write a surface in place", WriteInPlace, 8},
        {"mesh and surface queries", Ask},
        {"sprite settings", SetSprite},
    },
    Check);

}  // namespace
}  // namespace lumora::test
