#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/collision/tree/mesh_collider.h"
#include "engine/core/collision/tree/mesh_info.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/entity.h"
#include "engine/special/height_pyramid.h"

namespace lumora::engine {

class Shader;

/// A square grid of heights, drawn each frame at a level of detail that follows the camera.
///
/// Grid point (x, z) sits at local GL position (x, `vsize` × height, z), so in command space the
/// terrain covers z from 0 down to -`size`. Both grids have a row stride of `size`, not size + 1:
/// the point (x, size) shares its slot with (x + 1, 0).
///
/// Geospheres and octrees derive from it for its registration, its camera and its two hooks.
class Terrain : public Entity {
public:
    static constexpr int kLevels = 21;
    static constexpr int kMaxDepth = 20;
    static constexpr float kDefaultDetail = 100;
    static constexpr float kMinDetail = 4;
    static constexpr float kMaxDetail = 2000;

    /// The detail that every later threshold table is computed from, 4 to 2000.
    static inline float Roam_Detail = kDefaultDetail;
    /// Every terrain, geosphere and octree, oldest first.
    static inline Registry<Terrain> terrain_list;

    /// A flat terrain of `size` by `size` cells; with size 0 (or less) one without a grid. Null
    /// for a size above `kMaxGridSide`.
    static Terrain* CreateTerrain(int size, Entity* parent = nullptr);
    /// From a grey image, row x of the image giving grid row x; the extra row `size` repeats row
    /// `size` - 1, and the rows that a short image lacks repeat its last. Never null: an image that
    /// cannot be read, or that is too large for a grid (`ImageFitsGrid`), gives a flat terrain of
    /// size 128.
    static Terrain* LoadTerrain(const std::string& file, Entity* parent = nullptr);

    /// Sets a raw height. Outside the grid, it does nothing. The normals stay as they are.
    void ModifyTerrain(int x, int z, float height);
    /// To be called after `HeightMap` was written directly: the bounds of its heights are then
    /// found anew before the next build or query.
    void HeightsChanged() { heights_changed_ = true; }
    /// The raw height, not scaled by `vsize`; 0 outside the grid.
    float TerrainHeight(int x, int z) const;
    /// A world point in the terrain's space.
    float TerrainX(float x, float y, float z) const;
    float TerrainZ(float x, float y, float z) const;
    /// The height of the surface at the world point's x and z, in the terrain's space, as drawn
    /// near the camera and as picks and collisions near the point meet it: that of the finest
    /// triangles the refinement makes there. A point off the grid is moved onto its edge first.
    float TerrainY(float x, float y, float z) const;
    /// Sets `Roam_Detail` when 4 <= detail <= 2000, recomputes this terrain's thresholds and
    /// gives their level count. A geosphere or an octree keeps its own table.
    virtual int TerrainDetail(float detail);
    /// Divisors of texture-coordinate set 1 when `layer` is not 0, else of set 0.
    void TerrainScaleTexCoords(float u, float v, int layer);
    /// Normals from the heights' slopes. Only a plain terrain has them in this form.
    virtual void UpdateNormals();

    /// Builds the triangle list for `eyepoint` and draws it at once. Draws nothing without a grid
    /// or a camera.
    virtual void UpdateTerrain();
    /// Rebuilds `col_tree` from the triangles near the query's swept sphere.
    virtual void TreeCheck(const TreeQuery& query);

    Mesh* EnterCameraPass(Camera& camera) override;
    const MeshCollider* CollisionTree(const TreeQuery& query) override;

    // ---- Fields ----

    float max_scale = 0;                    ///< Of the last build or query.
    float eye_x = 0, eye_y = 0, eye_z = 0;  ///< In the terrain's space, with GL's z.
    float size = 0;
    float vsize = 0;
    std::array<float, kLevels> level2dzsize{};  ///< Squared-distance thresholds by depth.
    std::vector<float> HeightMap;
    std::unique_ptr<MeshCollider> col_tree = std::make_unique<MeshCollider>();
    Ref<Camera> eyepoint;
    Ref<Shader> ShaderMat;
    /// The triangle list: position, normal and texture coordinates of set 0, 8 floats a vertex.
    std::vector<float> vertices;
    std::vector<float> tex_coords1;  ///< Set 1, 2 floats a vertex.
    int triangleindex = 0;
    int vertexindex = 0;
    std::vector<float> NormalsMap;  ///< 3 floats a grid point.
    std::array<float, 2> tex_scale0 = {1, 1};
    std::array<float, 2> tex_scale1 = {1, 1};

protected:
    bool HasGrid() const { return size > 0 && !HeightMap.empty(); }
    /// The largest magnitude of the world scales, which bounds how far the mesh is stretched.
    float LargestWorldScale() const;
    /// A world point (command space) in the terrain's space, with GL's z.
    Vector EyeOf(const Vector& world) const;
    /// Whether the sphere around a local GL point survives every plane of the camera.
    bool SphereInView(const Camera& camera, const Vector& local, float radius) const;
    /// Whether the query's swept sphere can reach the sphere around a local GL point.
    bool SphereNearQuery(const TreeQuery& query, const Vector& local, float radius) const;
    /// Draws `vertices` with this entity's material; `second_set` offers `tex_coords1`.
    void DrawVertices(bool anisotropy, bool second_set);
    /// Sets `Roam_Detail` when 4 <= detail <= 2000.
    static void SetRoamDetail(float detail);
    /// The terrain's registration; `in_entity_list` is false for geospheres and octrees.
    void Register(Entity* parent, bool in_entity_list);

    Entity* Duplicate() override;
    void FinishCopy(const Entity& source, const Copies& descendants) override;
    /// Gives `copy` this terrain's grid, thresholds, shader and brush.
    void CopyGridInto(Terrain& copy) const;

    /// Filled by one query at a time; kept so that a query allocates nothing once warm.
    static inline MeshInfo tree_info;

private:
    struct Corner {
        float x = 0, y = 0, z = 0;
    };
    /// A sphere around a triangle and every finer triangle under it, in local GL space.
    struct Bound {
        Vector centre;
        float radius = 0;
    };
    // The walks of the tree of triangles: what each keeps, splits and gives out.
    template <class Keeps, class Give>
    struct EyeWalk;
    struct PointWalk;

    /// Refines the two halves of the grid for `walk`. Drawing, collecting and `TerrainY` all go
    /// through here and share its tree and its corners, but each walk decides its own splits:
    /// drawing for the camera, collecting for the query line's origin, `TerrainY` at every level
    /// that the thresholds allow. So they meet the same triangles only where they refine alike.
    template <class Walk>
    void Refine(Walk& walk) const;
    template <class Walk>
    void RefineTriangle(int depth, const Corner& p, const Corner& q, const Corner& r,
                        Walk& walk) const;
    Bound BoundOf(const Corner& p, const Corner& q, const Corner& r) const;
    /// Whether the triangle at `depth` with the long edge from `p` to `r` and its midpoint `m`
    /// splits for the eye, which is local with GL's z.
    bool SplitsFor(const Vector& eye, int depth, const Corner& p, const Corner& r,
                   const Corner& m) const;
    /// Builds the bounds of the heights anew when they changed.
    void RefreshBounds();

    int GridIndex(float x, float z) const;
    float HeightAt(float x, float z) const { return HeightMap[GridIndex(x, z)]; }
    Corner GridCorner(float x, float z) const { return {x, vsize * HeightAt(x, z), z}; }
    /// How many levels the thresholds of a grid of this size reach.
    static int LevelCount(int grid_size);
    void FillThresholds(int grid_size);
    void FlatGrid(int grid_size);
    void OutputTriangle(const Corner& p, const Corner& q, const Corner& r);

    /// The lowest and highest heights under each part of the grid, for the bounds of the
    /// triangles.
    HeightPyramid height_bounds_;
    bool heights_changed_ = true;
};

}  // namespace lumora::engine
