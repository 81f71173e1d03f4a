#pragma once

#include <vector>

#include "engine/geometry/csg/csg_rays.h"
#include "engine/geometry/csg/csg_triangle.h"

namespace lumora::engine {

class Mesh;
class Surface;

/// Constructive solid geometry: a new mesh from the parts of two closed meshes, whose normals
/// point out of them, that an operation keeps.
class CSG {
public:
    enum Method { kSubtract = 0, kUnion = 1, kIntersect = 2 };

    /// A new mesh at the top level of the scene, at the origin, unturned and unscaled, whose
    /// vertices lie where the kept parts of `a` and `b` lie in the world. It has `a`'s brush, name
    /// and surfaces, with copies of `a`'s children in their places in the world, and is not
    /// animated. The rebuilt triangles have vertices of their own, flat normals and white colours,
    /// and meet edge to edge, so that a result of closed meshes is closed. Null for a method
    /// outside 0 to 2.
    static Mesh* MeshCSG(Mesh& a, Mesh& b, int method);

    /// The triangles of a mesh in the world, by surface.
    struct WorldCopy {
        struct Triangle {
            int surface = 0;
            CSGCorners corners;
        };

        int surfaces = 0;
        std::vector<Triangle> triangles;
        std::vector<CSGFace> faces;  ///< The positions of `triangles`, for rays.
    };

    static WorldCopy CSGWorldCopy(const Mesh& mesh);
    /// The triangles that are not too small to work on, each whole.
    static std::vector<CSGTriangle> CSGCollect(const WorldCopy& mesh);
    /// How near a corner must lie to a plane, or two corners to each other, to count as lying in it
    /// or as one point: some tens of times what rounding moves a point as far from the origin as
    /// the farthest corner of `a` and `b`, so that it grows with the solids and with their
    /// distance from the origin, as rounding does.
    static float CSGTolerance(const std::vector<CSGTriangle>& a, const std::vector<CSGTriangle>& b);
    /// The faces that are wide enough to cut with. Faces that lie in one plane (within
    /// `tolerance`), as the two halves of a quad or the pieces of a face cut before, all cut along
    /// the plane of the first of them.
    static std::vector<CSGTriangle> CSGCutters(const std::vector<CSGTriangle>& faces,
                                               float tolerance);
    /// One sweep that cuts the triangles of `csg_tri_list` along the planes of `cutters` that
    /// cross them and that they cross, corners within `tolerance` of a plane lying in it.
    static void CSGSplitAll(std::vector<CSGTriangle>& csg_tri_list,
                            const std::vector<CSGTriangle>& cutters, float tolerance);
    /// Clears the surfaces and fills them with the pieces of `csg_tri_list` that lie inside
    /// `other` (or outside it), and with those that touch a face of it that looks the same way.
    /// A surface that fills up goes on in a further one of `mesh`.
    static void CSGRebuild(const std::vector<CSGTriangle>& csg_tri_list, const WorldCopy& other,
                           bool keep_inside, bool keep_touching, Mesh& mesh,
                           std::vector<Surface*> surfaces);
    /// Makes the pieces of a result meet edge to edge: corners that lie within `tolerance` of one
    /// another become one, and a triangle with the corner of another on one of its edges is cut
    /// there. Without this the pieces of the two meshes, cut apart, would meet at corners that
    /// differ by rounding or that lie along the edges of others, and leave cracks.
    static void CSGCloseSeams(Mesh& mesh, float tolerance);

private:
    /// Splits by sweeps until a pair of them changes nothing, or gives up after this many pairs.
    static constexpr int kMostSweepPairs = 100;

    static void SplitUntilSettled(std::vector<CSGTriangle>& csg_tri_list,
                                  const std::vector<CSGTriangle>& cutters, float tolerance);
    /// `a`'s `CopyMesh`, moved to the origin with its children left in place, not animated.
    static Mesh* WorldResult(Mesh& a);
};

}  // namespace lumora::engine
