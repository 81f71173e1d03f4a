#include "engine/commands/commands.h"

namespace lumora {

std::shared_ptr<TTerrain> CreateTerrain(int size, Handle<TEntity> parent) {
    return TTerrain::CreateTerrain(size, parent);
}

std::shared_ptr<TTerrain> LoadTerrain(const std::string& file, Handle<TEntity> parent) {
    return TTerrain::LoadTerrain(file, parent);
}

void ModifyTerrain(Handle<TTerrain> terrain, int x, int z, float height) {
    terrain->ModifyTerrain(x, z, height);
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

void TerrainDetail(Handle<TTerrain> terrain, float detail) { terrain->TerrainDetail(detail); }

void TerrainScaleTexCoords(Handle<TTerrain> terrain, float u, float v, int layer) {
    terrain->TerrainScaleTexCoords(u, v, layer);
}

int TerrainCountTriangles(Handle<TTerrain> terrain) { return terrain->TerrainCountTriangles(); }

int TerrainCountVertices(Handle<TTerrain> terrain) { return terrain->TerrainCountVertices(); }

std::shared_ptr<TGeosphere> CreateGeosphere(int size, Handle<TEntity> parent) {
    return TGeosphere::CreateGeosphere(size, parent);
}

std::shared_ptr<TGeosphere> LoadGeosphere(const std::string& file, Handle<TEntity> parent) {
    return TGeosphere::LoadGeosphere(file, parent);
}

void ModifyGeosphere(Handle<TGeosphere> geosphere, int x, int z, float height) {
    geosphere->ModifyGeosphere(x, z, height);
}

void GeosphereHeight(Handle<TGeosphere> geosphere, float scale) {
    geosphere->GeosphereHeight(scale);
}

std::shared_ptr<TOcTree> CreateOcTree(float width, float height, float depth,
                                      Handle<TEntity> parent) {
    return TOcTree::CreateOcTree(width, height, depth, parent);
}

void OctreeBlock(Handle<TOcTree> octree, Handle<TMesh> mesh, int level, float x, float y, float z,
                 float near_distance, float far_distance) {
    octree->OctreeBlock(mesh, level, x, y, z, near_distance, far_distance);
}

void OctreeMesh(Handle<TOcTree> octree, Handle<TMesh> mesh, int level, float x, float y, float z,
                float near_distance, float far_distance) {
    octree->OctreeMesh(mesh, level, x, y, z, near_distance, far_distance);
}

}  // namespace lumora
