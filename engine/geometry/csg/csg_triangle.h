#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math/vector.h"

namespace lumora::engine {

/// A corner of a triangle under work: a position in world command coordinates (z into the screen)
/// and the texture coordinates of set 0.
struct CSGCorner {
    Vector position;
    float u = 0;
    float v = 0;
};

/// The corners in the order that `AddTriangle` takes them.
using CSGCorners = std::array<CSGCorner, 3>;

/// One triangle of a solid operation: a face of a mesh or a piece cut out of one.
struct CSGTriangle {
    static constexpr int kCorners = 3;
    /// The heights and squared edges below which a triangle is too small to be made, and below
    /// which a piece is too small to be put back into a mesh: only those without area to speak
    /// of. A thin piece is as much a part of its face as any other, and one left out would leave
    /// a crack in the result.
    static constexpr float kKeptHeight = 1e-6f;
    static constexpr float kKeptEdge = 1e-12f;
    static constexpr float kMadeHeight = kKeptHeight;
    static constexpr float kMadeEdge = kKeptEdge;
    /// The height and squared edge below which a face is too thin to cut the other mesh with: the
    /// plane that its corners give is too rough. Its wider neighbours in the same plane cut there.
    static constexpr float kCutterHeight = 0.0001f;
    static constexpr float kCutterEdge = 1e-8f;
    /// Boxes reach at least this far along each axis, so that triangles whose boxes miss by a
    /// hair, as flat ones in an axis plane may after rounding, are still tried against each other.
    static constexpr float kLeastExtent = 0.01f;

    /// Null when the triangle is too small: its height over the first edge is below
    /// `kMadeHeight` or not a number, or an edge is shorter than the square root of `kMadeEdge`.
    static std::optional<CSGTriangle> Make(const CSGCorners& corners, int surface, int cutter);
    /// Whether the height over the first edge is below `height` or not a number, or some squared
    /// edge is below `squared_edge`.
    static bool IsTooSmall(const CSGCorners& corners, float height, float squared_edge);

    int surface = 0;  ///< Counts from 0 in the mesh that the triangle came from.
    CSGCorners corners;
    Vector normal;       ///< Of length 1: (corner 1 - corner 0) x (corner 2 - corner 1).
    float distance = 0;  ///< Of the plane: -(normal . corner 0).
    int cutter = 0;      ///< The number of the cutter that made this piece; 0 for a whole face.
    /// The bounding box, each extent at least `kLeastExtent`.
    Vector box_min;
    Vector box_extent;
};

/// Whether the widened boxes of two triangles overlap, touching included.
bool CSGTrianglesOverlap(const CSGTriangle& first, const CSGTriangle& second);

/// Whether the plane of `cutter` crosses or touches `triangle`: whether its corners are not all on
/// one side of it, a corner within `on_plane` of the plane counting as on it. With `pieces`, also
/// appends the pieces that the plane cuts `triangle` into, those too small left out, or the whole
/// triangle when the plane only touches it, each with the number `cutter_number`. The plane never
/// cuts off less than `on_plane` of the triangle: rounding lets no neighbour follow so thin a cut.
bool CSGSplitTriangle(const CSGTriangle& triangle, const CSGTriangle& cutter, float on_plane,
                      std::vector<CSGTriangle>* pieces = nullptr, int cutter_number = 0);

}  // namespace lumora::engine
