#pragma once

#include <string>

#include "engine/geometry/mesh/mesh.h"
#include "engine/special/geosphere.h"
#include "engine/special/octree.h"
#include "engine/special/terrain.h"

// Terrains, geospheres and octrees. An object of another class, or null, changes nothing and
// yields 0.

namespace lumora {

inline engine::Terrain* AsTerrain(engine::Entity* entity) {
    return dynamic_cast<engine::Terrain*>(entity);
}

// ---- Terrain ----

inline engine::Entity* CreateTerrainEntry(int size, engine::Entity* parent) {
    return engine::Terrain::CreateTerrain(size, parent);
}

inline engine::Entity* LoadTerrainEntry(const std::string& file, engine::Entity* parent) {
    return engine::Terrain::LoadTerrain(file, parent);
}

inline void ModifyTerrainEntry(engine::Entity* terrain, int x, int z, float height) {
    if (auto* const t = AsTerrain(terrain)) t->ModifyTerrain(x, z, height);
}

inline float TerrainHeightEntry(engine::Entity* terrain, int x, int z) {
    const auto* const t = AsTerrain(terrain);
    return t ? t->TerrainHeight(x, z) : 0;
}

inline float TerrainXEntry(engine::Entity* terrain, float x, float y, float z) {
    const auto* const t = AsTerrain(terrain);
    return t ? t->TerrainX(x, y, z) : 0;
}

inline float TerrainYEntry(engine::Entity* terrain, float x, float y, float z) {
    const auto* const t = AsTerrain(terrain);
    return t ? t->TerrainY(x, y, z) : 0;
}

inline float TerrainZEntry(engine::Entity* terrain, float x, float y, float z) {
    const auto* const t = AsTerrain(terrain);
    return t ? t->TerrainZ(x, y, z) : 0;
}

inline int TerrainDetailEntry(engine::Entity* terrain, float detail) {
    auto* const t = AsTerrain(terrain);
    return t ? t->TerrainDetail(detail) : 0;
}

inline void TerrainScaleTexCoordsEntry(engine::Entity* terrain, float u, float v, int layer) {
    if (auto* const t = AsTerrain(terrain)) t->TerrainScaleTexCoords(u, v, layer);
}

inline void TerrainUpdateNormalsEntry(engine::Entity* terrain) {
    if (auto* const t = AsTerrain(terrain)) t->UpdateNormals();
}

inline void UpdateTerrainEntry(engine::Entity* terrain) {
    if (auto* const t = AsTerrain(terrain)) t->UpdateTerrain();
}

inline int TerrainCountTrianglesEntry(engine::Entity* terrain) {
    const auto* const t = AsTerrain(terrain);
    return t ? t->triangleindex : 0;
}

inline int TerrainCountVerticesEntry(engine::Entity* terrain) {
    const auto* const t = AsTerrain(terrain);
    return t ? t->vertexindex : 0;
}

// ---- Geosphere ----

inline engine::Entity* CreateGeosphereEntry(int size, engine::Entity* parent) {
    return engine::Geosphere::CreateGeosphere(size, parent);
}

inline engine::Entity* LoadGeosphereEntry(const std::string& file, engine::Entity* parent) {
    return engine::Geosphere::LoadGeosphere(file, parent);
}

inline void ModifyGeosphereEntry(engine::Entity* geosphere, int x, int z, float height) {
    if (auto* const g = dynamic_cast<engine::Geosphere*>(geosphere))
        g->ModifyGeosphere(x, z, height);
}

inline void GeosphereHeightEntry(engine::Entity* geosphere, float scale) {
    if (auto* const g = dynamic_cast<engine::Geosphere*>(geosphere)) g->GeosphereHeight(scale);
}

// ---- OcTree ----

inline engine::Entity* CreateOcTreeEntry(float width, float height, float depth,
                                         engine::Entity* parent) {
    return engine::OcTree::CreateOcTree(width, height, depth, parent);
}

inline void OctreeBlockEntry(engine::Entity* octree, engine::Entity* mesh, int level, float x,
                             float y, float z, float near_distance, float far_distance) {
    auto* const tree = dynamic_cast<engine::OcTree*>(octree);
    if (tree && mesh)
        tree->OctreeBlock(mesh->AsMesh(), level, x, y, z, near_distance, far_distance);
}

inline void OctreeMeshEntry(engine::Entity* octree, engine::Entity* mesh, int level, float x,
                            float y, float z, float near_distance, float far_distance) {
    auto* const tree = dynamic_cast<engine::OcTree*>(octree);
    if (tree && mesh) tree->OctreeMesh(mesh->AsMesh(), level, x, y, z, near_distance, far_distance);
}

}  // namespace lumora
