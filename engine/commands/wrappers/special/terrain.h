#pragma once

#include <memory>
#include <string>

#include "engine/commands/entries/data/statics.h"
#include "engine/commands/entries/data/terrain_data.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/scene/camera.h"
#include "engine/commands/wrappers/shader/shader.h"

namespace lumora {

/// A grid of heights, drawn at a level of detail that follows the camera. commands.h tells what
/// the operations do.
class TTerrain : public EntityKind<TTerrain, engine::Terrain> {
public:
    static std::shared_ptr<TTerrain> CreateTerrain(int size, Handle<TEntity> parent = nullptr);
    static std::shared_ptr<TTerrain> LoadTerrain(const std::string& file,
                                                 Handle<TEntity> parent = nullptr);

    void ModifyTerrain(int x, int z, float height);
    float TerrainHeight(int x, int z) const;
    float TerrainX(float x, float y, float z) const;
    float TerrainY(float x, float y, float z) const;
    float TerrainZ(float x, float y, float z) const;
    void UpdateNormals();
    /// The level count is not passed on.
    void TerrainDetail(float detail);
    int TerrainCountVertices() const;
    int TerrainCountTriangles() const;
    void TerrainScaleTexCoords(float u, float v, int layer = 0);
    /// Draws for the engine's `eyepoint`, the camera that last drew the terrain.
    void UpdateTerrain();

    /// Writes the statics of the terrains to the debug log, as `DebugFields` does.
    static void DebugGlobals(int level = 0, int base = 0);

    // ---- Fields ----

    static constexpr StaticList<TTerrain, TerrainListItemEntry, class_id::kTerrain, 1>
        terrain_list{};
    static constexpr ListCursor terrain_list_id{terrain_list};
    static constexpr StaticMember<StaticFloatEntry, class_id::kTerrain, 12> Roam_Detail{};

    Member<TerrainIntEntry, 2> triangleindex{this};
    Member<TerrainFloatEntry, 5> size{this};
    Member<TerrainFloatEntry, 6> vsize{this};
    Member<TerrainFloatEntry, 7> level2dzsize{this};
    Member<TerrainFloatEntry, 8> HeightMap{this};
    ObjectMember<TCamera, TerrainCameraEntry, 10, Unwrapped::kSkip> eyepoint{this};
    ObjectMember<TShader, TerrainShaderEntry, 11, Unwrapped::kSkip> ShaderMat{this};
    Member<TerrainFloatEntry, 13> NormalsMap{this};
    Member<TerrainIntEntry, 14> vertexindex{this};
};

/// A planet whose radius follows a grid of heights.
class TGeosphere : public EntityKind<TGeosphere, engine::Geosphere, TTerrain> {
public:
    static std::shared_ptr<TGeosphere> CreateGeosphere(int size, Handle<TEntity> parent = nullptr);
    static std::shared_ptr<TGeosphere> LoadGeosphere(const std::string& file,
                                                     Handle<TEntity> parent = nullptr);

    void ModifyGeosphere(int x, int z, float height);
    void GeosphereHeight(float scale);
    int CountVertices() const { return TerrainCountVertices(); }
    int CountTriangles() const { return TerrainCountTriangles(); }
};

/// Static meshes in a tree of boxes, drawn by distance.
class TOcTree : public EntityKind<TOcTree, engine::OcTree, TTerrain> {
public:
    static std::shared_ptr<TOcTree> CreateOcTree(float width, float height, float depth,
                                                 Handle<TEntity> parent = nullptr);

    void OctreeBlock(Handle<TMesh> mesh, int level, float x, float y, float z,
                     float near_distance = 0, float far_distance = 1000);
    void OctreeMesh(Handle<TMesh> mesh, int level, float x, float y, float z,
                    float near_distance = 0, float far_distance = 1000);
};

}  // namespace lumora
