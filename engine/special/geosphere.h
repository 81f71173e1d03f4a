#pragma once

#include <string>

#include "engine/special/terrain.h"

namespace lumora::engine {

/// A planet: an octahedron whose faces split at their edge midpoints while the camera is near,
/// each new point lifted to the sphere's radius at its own height.
///
/// Its grid unfolds the octahedron: the north pole at the centre of the square, the equator's four
/// corners at the middles of its sides and the south pole at its four corners. Each grid point has
/// five floats in `NormalsMap`: its normal, then its texture coordinates u and v.
class Geosphere : public Terrain {
public:
    static constexpr int kRecordFloats = 5;
    static constexpr float kDefaultHeightScale = 0.05f;

    /// `grid_size` is the side of the unfolded grid asked for; the grid and the base radius are
    /// half of it. A geosphere is only in `terrain_list`, not in `entity_list`. Null when half
    /// the grid size is above `kMaxGridSide`.
    static Geosphere* CreateGeosphere(int grid_size, Entity* parent = nullptr);
    /// From a grey map of longitude across and latitude down, whose width is the grid size. Never
    /// null: an image that cannot be read, or that is too large for a grid (`ImageFitsGrid`),
    /// gives a plain sphere of grid size 256.
    static Geosphere* LoadGeosphere(const std::string& file, Entity* parent = nullptr);

    /// Sets the raw height under the cell (x, z) of a longitude-latitude map of 4 × `hsize` by
    /// 2 × `hsize` cells. Outside that map it does nothing.
    void ModifyGeosphere(int x, int z, float height);
    /// A point's radius is (height × scale + 1) × `size`.
    void GeosphereHeight(float scale) { vsize = scale; }

    /// Only sets `Roam_Detail`: a geosphere keeps its own thresholds. Gives 0.
    int TerrainDetail(float detail) override;
    /// Does nothing: the records are not the terrain's.
    void UpdateNormals() override {}
    void UpdateTerrain() override;
    void TreeCheck(const TreeQuery& query) override;

    float hsize = 0;  ///< Half the grid side.

protected:
    Entity* Duplicate() override;

private:
    /// A corner of the refinement: its position and its place in the grid.
    struct Point {
        Vector position;
        float gx = 0, gz = 0;
    };
    struct Face {
        Point p, q, r;
    };

    int RecordIndex(float gx, float gz) const;
    float RadiusAt(float gx, float gz) const;
    /// The eight faces, with their corners at their heights.
    std::array<Face, 8> Faces() const;
    /// The midpoint of an edge, straight between its ends.
    static Point Midpoint(const Point& a, const Point& b);
    /// How far the farthest corner of a triangle lies from `centre`.
    static float ReachFrom(const Vector& centre, const Point& p, const Point& q, const Point& r);
    void Lift(Point& point) const;
    void FillTexCoords();
    void SplitTriangle(int depth, const Point& p, const Point& q, const Point& r,
                       const Camera& camera);
    void CollectCollisionTriangles(int depth, const Point& p, const Point& q, const Point& r,
                                   const TreeQuery& query);
    void SetEye(const Vector& world);
};

}  // namespace lumora::engine
