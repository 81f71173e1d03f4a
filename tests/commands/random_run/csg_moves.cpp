#include <memory>

#include "engine/geometry/mesh/mesh.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

/// 0 for a mesh that is not there.
int CountTriangles(Handle<TMesh> mesh) {
    const engine::Mesh* const engine_mesh = mesh->object();
    if (!engine_mesh) return 0;
    int triangles = 0;
    for (const auto& surface : engine_mesh->surf_list) triangles += surface->StoredTriangles();
    return triangles;
}

bool FewTriangles(Handle<TMesh> mesh, int most) { return CountTriangles(mesh) <= most; }

/// Solid operations cost the product of the two meshes' triangles, and more with every cut: a
/// triangle that many planes cross falls into a grid of pieces, as each slice of a voxel sprite
/// carved by itself does into thousands.
void Carve(RandomRun& run) {
    const auto mesh = run.Pick<TMesh>(), other = run.Pick<TMesh>();
    constexpr int kMostTriangles = 60, kMostPairs = 1000;
    const int triangles = CountTriangles(mesh), other_triangles = CountTriangles(other);
    if (!RandomRun::HasRoom() || triangles > kMostTriangles || other_triangles > kMostTriangles ||
        triangles * other_triangles > kMostPairs) {
        return;
    }
    const int method = run.Small();
    const auto result = MeshCSG(mesh, other, method);
    EXPECT_EQ(result != nullptr,
              Handle<TMesh>(mesh) && Handle<TMesh>(other) && method >= 0 && method <= 2);
    if (!result) return;
    EXPECT_EQ(EntityX(result, 1), 0);
    EXPECT_EQ(result->surf_list.size(), result->object()->surf_list.size());
    run.Keep(result);
}

void Meet(RandomRun& run) {
    const auto mesh = run.Pick<TMesh>(), other = run.Pick<TMesh>();
    constexpr int kMostTriangles = 2000;
    if (!FewTriangles(mesh, kMostTriangles) || !FewTriangles(other, kMostTriangles)) return;
    const int meets = MeshesIntersect(mesh, other);
    EXPECT_TRUE(meets == 0 || meets == 1);
    EXPECT_TRUE(meets == 0 || (Handle<TMesh>(mesh) && Handle<TMesh>(other)));
}

const MoveFamily kCsgMoves({
    {"carve meshes", Carve, 3},
    {"meshes intersect", Meet, 3},
});

}  // namespace
}  // namespace lumora::test
