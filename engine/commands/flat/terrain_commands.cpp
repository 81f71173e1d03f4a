#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TTerrain> CreateTerrain(int size, Handle<TEntity> parent) {
    return TTerrain::CreateTerrain(size, parent);
}

std::shared_ptr<TTerrain> LoadTerrain(const std::string& file, Handle<TEntity> parent) {
    return TTerrain::LoadTerrain(file, parent);
}

int ModifyTerrain(Handle<TTerrain> terrain, int x, int z, float height) {
    terrain->ModifyTerrain(x, z, height);
    return 0;
}

float TerrainHeight(Handle<TTerrain> terrain, int x, int z) { return terrain->TerrainHeight(x, z); }

float TerrainX(Handle<TTerrain> terrain, float x, float y, float z) {
    return terrain->TerrainX(x, y, z);
}

float TerrainY(Handle<TTerrain> terrain, float x, float y, float z) {
    return terrain->TerrainY(x, y, z);
}

float TerrainZ(Handle<TTerrain> terrain, float x, float y, float z) {
    return terrain->TerrainZ(x, y, z);
}

int TerrainDetail(Handle<TTerrain> terrain, float detail) {
    terrain->TerrainDetail(detail);
    return 0;
}

int TerrainScaleTexCoords(Handle<TTerrain> terrain, float u, float v, int layer) {
    terrain->TerrainScaleTexCoords(u, v, layer);
    return 0;
}

int TerrainCountTriangles(Handle<TTerrain> terrain) { return terrain->TerrainCountTriangles(); }

int TerrainCountVertices(Handle<TTerrain> terrain) { return terrain->TerrainCountVertices(); }

std::shared_ptr<TGeosphere> CreateGeosphere(int size, Handle<TEntity> parent) {
    return TGeosphere::CreateGeosphere(size, parent);
}

std::shared_ptr<TGeosphere> LoadGeosphere(const std::string& file, Handle<TEntity> parent) {
    return TGeosphere::LoadGeosphere(file, parent);
}

int ModifyGeosphere(Handle<TGeosphere> geosphere, int x, int z, float height) {
    geosphere->ModifyGeosphere(x, z, height);
    return 0;
}

int GeosphereHeight(Handle<TGeosphere> geosphere, float scale) {
    geosphere->GeosphereHeight(scale);
    return 0;
}

std::shared_ptr<TOcTree> CreateOcTree(float width, float height, float depth,
                                      Handle<TEntity> parent) {
    return TOcTree::CreateOcTree(width, height, depth, parent);
}

int OctreeBlock(Handle<TOcTree> octree, Handle<TMesh> mesh, int level, float x, float y, float z,
                float near_distance, float far_distance) {
    octree->OctreeBlock(mesh, level, x, y, z, near_distance, far_distance);
    return 0;
}

int OctreeMesh(Handle<TOcTree> octree, Handle<TMesh> mesh, int level, float x, float y, float z,
               float near_distance, float far_distance) {
    octree->OctreeMesh(mesh, level, x, y, z, near_distance, far_distance);
    return 0;
}

}  // namespace lumora
