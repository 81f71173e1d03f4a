#include "engine/commands/wrappers/special/terrain.h"

#include "engine/commands/entries/terrain_entries.h"

namespace lumora {

// ---- TTerrain ----

std::shared_ptr<TTerrain> TTerrain::CreateTerrain(int size, Handle<TEntity> parent) {
    return CreateUnder(parent, CreateTerrainEntry, size);
}

std::shared_ptr<TTerrain> TTerrain::LoadTerrain(const std::string& file, Handle<TEntity> parent) {
    return CreateUnder(parent, LoadTerrainEntry, file);
}

void TTerrain::ModifyTerrain(int x, int z, float height) {
    ModifyTerrainEntry(object(), x, z, height);
}

float TTerrain::TerrainHeight(int x, int z) const { return TerrainHeightEntry(object(), x, z); }

float TTerrain::TerrainX(float x, float y, float z) const {
    return TerrainXEntry(object(), x, y, z);
}

float TTerrain::TerrainY(float x, float y, float z) const {
    return TerrainYEntry(object(), x, y, z);
}

float TTerrain::TerrainZ(float x, float y, float z) const {
    return TerrainZEntry(object(), x, y, z);
}

void TTerrain::UpdateNormals() { TerrainUpdateNormalsEntry(object()); }

void TTerrain::TerrainDetail(float detail) { TerrainDetailEntry(object(), detail); }

int TTerrain::TerrainCountVertices() const { return TerrainCountVerticesEntry(object()); }

int TTerrain::TerrainCountTriangles() const { return TerrainCountTrianglesEntry(object()); }

void TTerrain::TerrainScaleTexCoords(float u, float v, int layer) {
    TerrainScaleTexCoordsEntry(object(), u, v, layer);
}

void TTerrain::UpdateTerrain() { UpdateTerrainEntry(object()); }

void TTerrain::DebugGlobals(int level, int base) {
    DebugGlobalsEntry(&kDumpKey<engine::Terrain>, "Terrain", level, base);
}

// ---- TGeosphere ----

std::shared_ptr<TGeosphere> TGeosphere::CreateGeosphere(int size, Handle<TEntity> parent) {
    return CreateUnder(parent, CreateGeosphereEntry, size);
}

std::shared_ptr<TGeosphere> TGeosphere::LoadGeosphere(const std::string& file,
                                                      Handle<TEntity> parent) {
    return CreateUnder(parent, LoadGeosphereEntry, file);
}

void TGeosphere::ModifyGeosphere(int x, int z, float height) {
    ModifyGeosphereEntry(object(), x, z, height);
}

void TGeosphere::GeosphereHeight(float scale) { GeosphereHeightEntry(object(), scale); }

// ---- TOcTree ----

std::shared_ptr<TOcTree> TOcTree::CreateOcTree(float width, float height, float depth,
                                               Handle<TEntity> parent) {
    return CreateUnder(parent, CreateOcTreeEntry, width, height, depth);
}

void TOcTree::OctreeBlock(Handle<TMesh> mesh, int level, float x, float y, float z,
                          float near_distance, float far_distance) {
    if (mesh.released()) return;
    OctreeBlockEntry(object(), mesh->instance, level, x, y, z, near_distance, far_distance);
}

void TOcTree::OctreeMesh(Handle<TMesh> mesh, int level, float x, float y, float z,
                         float near_distance, float far_distance) {
    if (mesh.released()) return;
    OctreeMeshEntry(object(), mesh->instance, level, x, y, z, near_distance, far_distance);
}

}  // namespace lumora
