// Terrains, geospheres and octrees in the random run.
#include "engine/special/terrain.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

void Make(RandomRun& run) {
    switch (run.Int(0, 2)) {
        case 0: run.Keep(CreateTerrain(run.Int(-2, 40), run.Parent())); break;
        case 1: run.Keep(CreateGeosphere(run.Int(-2, 64), run.Parent())); break;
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
        case 2: TerrainY(terrain, run.Float(50), run.Float(50), run.Float(50)); break;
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
