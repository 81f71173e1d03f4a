// Terrains, geospheres and octrees in the random run.
#include "engine/special/terrain.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

/// Now and then a size that no memory holds, which the terrain must refuse.
int AnySize(RandomRun& run, int most) {
    return run.Hostile(40) ? (run.OneIn(2) ? 1 << run.Int(16, 30) : -(1 << 30)) : run.Int(-2, most);
}

/// An image that cannot be read gives a terrain of 128 by 128 cells, and more than one would take
/// all of the run's time in collisions and renders.
bool HasRoomToLoad() {
    constexpr int kMostTerrains = 1;
    return engine::Terrain::terrain_list.size() < kMostTerrains;
}

void Make(RandomRun& run) {
    switch (run.Int(0, 4)) {
        case 0: run.Keep(CreateTerrain(AnySize(run, 40), run.Parent())); break;
        case 1: run.Keep(CreateGeosphere(AnySize(run, 64), run.Parent())); break;
        case 2:
            if (HasRoomToLoad()) run.Keep(LoadTerrain(run.AnyImage(), run.Parent()));
            break;
        case 3:
            if (HasRoomToLoad()) run.Keep(LoadGeosphere(run.AnyImage(), run.Parent()));
            break;
        default:
            run.Keep(CreateOcTree(run.Float(20), run.Float(20), run.Float(20), run.Parent()));
            break;
    }
}

void Shape(RandomRun& run) {
    const auto terrain = run.Pick<TTerrain>();
    const int x = run.Int(-3, 70), z = run.Int(-3, 70);
    switch (run.Int(0, 7)) {
        case 0: ModifyTerrain(terrain, x, z, run.Float(1)); break;
        case 1: TerrainHeight(terrain, x, z); break;
        case 2: {
            const float x = run.Float(50), y = run.Float(50), z = run.Float(50);
            const float sum = TerrainX(terrain, x, y, z) + TerrainY(terrain, x, y, z) +
                              TerrainZ(terrain, x, y, z) + TerrainCountTriangles(terrain) +
                              TerrainCountVertices(terrain);
            EXPECT_TRUE(Handle<TTerrain>(terrain) || sum == 0);
            break;
        }
        case 3: TerrainDetail(terrain, run.Float(3000)); break;
        case 4: TerrainScaleTexCoords(terrain, run.Float(), run.Float(), run.Small()); break;
        case 5: Handle<TTerrain>(terrain)->UpdateNormals(); break;
        case 6: ModifyGeosphere(run.Pick<TGeosphere>(), x, z, run.Float(1)); break;
        default: GeosphereHeight(run.Pick<TGeosphere>(), run.Float(1)); break;
    }
}

void Fill(RandomRun& run) {
    const auto octree = run.Pick<TOcTree>();
    const auto mesh = run.Pick<TMesh>();
    const int level = run.Int(-1, 3);
    const float x = run.Float(20), y = run.Float(20), z = run.Float(20);
    const float near_distance = run.OneIn(2) ? 0 : run.Float(30);
    if (run.OneIn(2)) {
        OctreeBlock(octree, mesh, level, x, y, z, near_distance, run.Float(100));
    } else {
        OctreeMesh(octree, mesh, level, x, y, z, near_distance, run.Float(100));
    }
}

void Check(RandomRun&) { ExpectMirrors(TTerrain::terrain_list, engine::Terrain::terrain_list); }

const MoveFamily kTerrainMoves(
    {
        {"make a terrain", Make, 3},
        {"shape a terrain", Shape, 6},
        {"fill an octree", Fill, 3},
        {"UpdateTerrain",
         [](RandomRun& run) { Handle<TTerrain>(run.Pick<TTerrain>())->UpdateTerrain(); }, 1},
    },
    Check);

}  // namespace
}  // namespace lumora::test
